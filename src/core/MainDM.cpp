#include "core/MainDM.h"

#include "core/LogFile.h"
#include "platform/db/DbError.h"
#include "platform/text/DisplayFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageBoxContent.h"
#include "platform/ui/UserActionGuard.h"
#include "schema/SchemaFiles.h"

#include <QDir>

namespace core {

TmDM* mDM = nullptr;

namespace {

const QString kDbSettings = QStringLiteral("DB Settings");
const QString kStartStop = QStringLiteral("Start&Stop");
// The fixed SQL Server login of both connections; its password is a setting.
const QString kLoginUser = QStringLiteral("TAVLON");
const QString kLoginPasswordKey = QStringLiteral("LoginPassword");
const QString kApplicationName = QStringLiteral("TAVLON");
const QString kLoginTimeoutKey = QStringLiteral("LoginTimeout");
const QString kQueryTimeoutKey = QStringLiteral("QueryTimeout");

// The stored settings of both connections are the embedded engine in the program's folder. Only a file with
// a schema is created when missing: the shop database, on the program's first start.
db::ConnectionSettings storedSettings(const QString& folder, const QString& database, const QString& schemaFile)
{
    db::ConnectionSettings s;
    s.server = db::ConnectionSettings::embeddedServerName();
    s.database = database;
    s.folder = folder;
    s.schemaFile = schemaFile;
    s.applicationName = kApplicationName;
    return s;
}

} // namespace

TmDM::TmDM(const QStringList& arguments, const QString& appPath)
{
    mDM = this;
    ReadSwitches(arguments);
    UserCode = QStringLiteral("ADMIN");
    AppPath = appPath.endsWith(QLatin1Char('/')) ? appPath : appPath + QLatin1Char('/');
    ini_ = std::make_unique<platform::settings::IniFile>(iniPath());

    // The program's own shop database is made when missing only where the settings file names no databases at
    // all (a new machine). Where it does, these stored settings are used only when nothing configures the
    // connection (a server type other than 1, a command line without the shop server): their shop database
    // is then not made when missing (a connection failure naming the file, not a new empty database that the
    // user would work in unawares in place of the one the settings name).
    const QString shopSchema = ini_->sectionExists(kDbSettings) ? QString() : schema::shopSchemaResource();
    db::ConnectionSettings shop = storedSettings(AppPath, defaultShopDatabase(), shopSchema);
    db::ConnectionSettings backOffice = storedSettings(AppPath, defaultBackOfficeDatabase(), QString());
    readTimeouts(shop);
    readTimeouts(backOffice);
    MSConnection.setStoredSettings(shop);
    TavlonDB.setStoredSettings(backOffice);
    for (db::Connection* c : {&MSConnection, &TavlonDB}) {
        c->setBeforeConnect([this](db::Connection& connection) { checkLogin(connection.settings()); });
        c->setAfterConnect([this](db::Connection&) { SD_DatabaseAfterConnect(); });
        // Only the -sql log takes the monitor's texts: without it they are not built at all.
        if (!SqlLog)
            continue;
        c->setMonitor([this](const db::MonitorEvent& e) {
            QString text;
            switch (e.kind) {
            case db::MonitorEvent::Connect: text = QStringLiteral("Connect: ") + e.text; break;
            case db::MonitorEvent::Disconnect: text = QStringLiteral("Disconnect: ") + e.text; break;
            case db::MonitorEvent::Error: text = QStringLiteral("Error: ") + e.text; break;
            case db::MonitorEvent::Statement:
                text = e.parameters.isEmpty() ? e.text : e.text + QStringLiteral(" [") + e.parameters + QLatin1Char(']');
                break;
            }
            MSSQLMonitor1SQL(text);
        });
    }

    // A settings file that cannot be written is shown by the standard handler and skips the rest.
    try {
        writeStamp(QStringLiteral("Start"));
        ini_->readString(QStringLiteral("Fax Printer"), QStringLiteral("Name"));
        DataBaseName = ini_->readString(kDbSettings, QStringLiteral("DataBaseName"));
        TavlonDBName = ini_->readString(kDbSettings, QStringLiteral("TavlonDBName"));
    } catch (...) {
        platform::ui::showStandardError(std::current_exception());
    }
}

TmDM::~TmDM()
{
    // A server that refuses to end a connection is told; the connection is closed on this side all the same.
    for (db::Connection* connection : {&MSConnection, &TavlonDB}) {
        try {
            connection->close();
        } catch (...) {
            platform::ui::showStandardError(std::current_exception());
        }
    }
    try {
        writeStamp(QStringLiteral("Stop"));
    } catch (...) {
        platform::ui::showStandardError(std::current_exception());
    }
    if (mDM == this)
        mDM = nullptr;
}

QString TmDM::iniPath() const
{
    return AppPath + QStringLiteral("Shop.INI");
}

bool TmDM::isSwitch(const QString& argument)
{
    return argument == QLatin1String("-d") || argument == QLatin1String("/d") || argument == QLatin1String("-sql")
           || argument == QLatin1String("/sql");
}

void TmDM::ReadSwitches(const QStringList& arguments)
{
    DebugLog = false;
    SqlLog = false;
    for (const QString& a : arguments) {
        if (a == QLatin1String("-d") || a == QLatin1String("/d"))
            DebugLog = true;
        if (a == QLatin1String("-sql") || a == QLatin1String("/sql"))
            SqlLog = true;
    }
}

void TmDM::writeStamp(const QString& key)
{
    ini_->writeString(kStartStop, key, text::generalDateTimeText(QDateTime::currentDateTime()));
}

void TmDM::readTimeouts(db::ConnectionSettings& s) const
{
    // Only a positive number of seconds up to a day is a limit: 0 would be "no limit" to ODBC (a server that
    // never answers would hang the start for ever) and "no wait" for a lock on the embedded engine.
    auto seconds = [this](const QString& key, int fallback) {
        return db::ConnectionSettings::saneTimeout(ini_->readInteger(kDbSettings, key, fallback), fallback);
    };
    s.loginTimeoutSeconds = seconds(kLoginTimeoutKey, db::ConnectionSettings::defaultLoginTimeoutSeconds);
    s.queryTimeoutSeconds = seconds(kQueryTimeoutKey, db::ConnectionSettings::defaultQueryTimeoutSeconds);
}

void TmDM::checkLogin(const db::ConnectionSettings& s) const
{
    // Without the setting the login would be tried with an empty password and refused with the server's
    // unhelpful text.
    if (!s.isEmbedded() && !s.windowsLogin && !ini_->valueExists(kDbSettings, kLoginPasswordKey))
        throw db::DbError(db::ErrorCategory::Connection, 0, QStringLiteral("28000"),
                          QStringLiteral("SQL Server girişi için parola ayarı yok: %1 dosyasının [%2] bölümüne %3 "
                                         "anahtarını yazın.")
                              .arg(QDir::toNativeSeparators(iniPath()), kDbSettings, kLoginPasswordKey));
}

void TmDM::setUpLogin(db::ConnectionSettings& s) const
{
    if (SecurtyType != 0) {
        s.windowsLogin = false;
        s.user = kLoginUser;
        s.password = ini_->readString(kDbSettings, kLoginPasswordKey);
    } else {
        s.windowsLogin = true;
        s.user.clear();
        s.password.clear();
    }
}

db::ConnectionSettings TmDM::serverSettings(const db::ConnectionSettings& stored, const QString& server,
                                            const QString& database) const
{
    db::ConnectionSettings s = stored;
    // An empty server name is the SQL Server of this machine, unless the settings file holds no database
    // settings at all (a new machine, where the program runs on its embedded databases).
    s.server = server.trimmed().isEmpty() && !ini_->sectionExists(kDbSettings)
                   ? db::ConnectionSettings::embeddedServerName()
                   : server;
    // An empty database name keeps the connection's stored default. A database named here is never created:
    // a misspelt name is a connection failure naming the file, not a new empty database.
    if (!database.isEmpty()) {
        s.database = database;
        s.schemaFile.clear();
    }
    s.applicationName = kApplicationName;
    s.odbcDriver = ini_->readString(kDbSettings, QStringLiteral("OdbcDriver"));
    readTimeouts(s);
    setUpLogin(s);
    return s;
}

void TmDM::TestBaglanti(bool skipMainSetup)
{
    ServerType = ini_->readString(kDbSettings, QStringLiteral("ServerType"), QStringLiteral("1"));
    ServerName = ini_->readString(kDbSettings, QStringLiteral("ServerName"));
    DataBaseName = ini_->readString(kDbSettings, QStringLiteral("DataBaseName"));
    SecurtyType = ini_->readInteger(kDbSettings, QStringLiteral("SecurtyType"), 0);
    ini_->readBool(kDbSettings, QStringLiteral("SingleConn"), false);
    UserCode = QStringLiteral("ADMIN");

    if (!skipMainSetup) {
        MSConnection.close();
        if (ServerType == QLatin1String("1"))
            MSConnection.configure(serverSettings(MSConnection.storedSettings(), ServerName, DataBaseName));
    }
    SetSecondConnection();
}

void TmDM::SetSecondConnection()
{
    if (TavlonDBName.isEmpty())
        return;
    TavlonDB.close();
    if (ServerType == QLatin1String("1"))
        TavlonDB.configure(serverSettings(TavlonDB.storedSettings(), ServerName, TavlonDBName));
}

void TmDM::ConnectWithParams(const QString& serverType, const QString& server2, const QString& tavlonDBName,
                             const QString& securityType, const QString& server1, const QString& dataBaseName)
{
    TavlonDBName = tavlonDBName;
    Server2 = server2;
    ServerType = serverType;
    ServerName = server1;
    DataBaseName = dataBaseName;
    bool ok = false;
    const int security = securityType.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(securityType).toStdString());
    SecurtyType = security;
    UserCode = QStringLiteral("ADMIN");

    MSConnection.close();
    if (ServerType == QLatin1String("1")) {
        MSConnection.configure(serverSettings(MSConnection.storedSettings(), ServerName, DataBaseName));
    } else {
        // The stored settings, as with another server type in the settings file: their shop database is not
        // made when it is missing.
        db::ConnectionSettings stored = MSConnection.storedSettings();
        stored.schemaFile.clear();
        MSConnection.configure(stored);
    }
    MSConnection.open();
    OpenSecondConnection();
}

void TmDM::OpenSecondConnection()
{
    if (!TavlonDBName.isEmpty()) {
        TavlonDB.close();
        if (ServerType == QLatin1String("1"))
            TavlonDB.configure(serverSettings(TavlonDB.storedSettings(), Server2, TavlonDBName));
    }
    TavlonDB.open();
}

void TmDM::SD_DatabaseAfterConnect()
{
    db::Query q(&MSConnection);
    q.setSql(QStringLiteral("Select FirmaLogo, BaseCurr,KurTipi,BankNo From ShopParam"));
    q.open();   // a failure reaches whoever opened the connection
    // Each value is read on its own; one that cannot be read leaves the rest as they were.
    auto guarded = [](auto&& read) {
        try {
            read();
        } catch (...) {
        }
    };
    if (q.isEmpty())
        return;
    guarded([&] { FirmaLogo = q.value(QStringLiteral("FirmaLogo")).toByteArray(); });
    guarded([&] { BaseCurr = q.asString(QStringLiteral("BaseCurr")); });
    guarded([&] { KurTipi = static_cast<qint16>(q.asInt(QStringLiteral("KurTipi"))); });
    guarded([&] { BankNo = q.asInt(QStringLiteral("BankNo")); });
}

void TmDM::MSSQLMonitor1SQL(const QString& text)
{
    if (SqlLog)
        WriteLog(QStringLiteral("IMPORTDEBUG:") + text);
}

bool TmDM::UserRight(int position, int messageKind)
{
    bool granted = UserCode == QLatin1String("ADMIN");
    if (!granted && position >= 1 && position <= int(Rights.size()))
        granted = Rights[size_t(position - 1)] != 0;
    if (granted)
        return true;
    if (messageKind == 1)
        platform::ui::ShowMsg(QStringLiteral("Bu bölüm için yetkiniz yok !"), platform::ui::MsgWarning);
    else if (messageKind == 2)
        platform::ui::ShowMsg(QStringLiteral("Bu işlem için yetkiniz yok !"), platform::ui::MsgWarning);
    return false;
}

} // namespace core
