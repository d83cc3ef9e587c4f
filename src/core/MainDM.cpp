#include "core/MainDM.h"

#include "core/LogFile.h"
#include "core/ProgramFormats.h"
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

db::ConnectionSettings storedSettings(const QString& folder, const QString& database, const QString& schemaFile)
{
    // The stored settings of both connections are the embedded engine in the program's folder.
    db::ConnectionSettings s;
    s.server = QStringLiteral("(embedded)");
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

    MSConnection.setStoredSettings(storedSettings(AppPath, defaultShopDatabase(), schema::shopSchemaResource()));
    TavlonDB.setStoredSettings(storedSettings(AppPath, defaultBackOfficeDatabase(), schema::backOfficeSchemaResource()));
    for (db::Connection* c : {&MSConnection, &TavlonDB}) {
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
    MSConnection.close();
    TavlonDB.close();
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
    ini_->writeString(kStartStop, key, ProgramFormats::dateTimeStamp(QDateTime::currentDateTime()));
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
    s.server = server;
    // An empty database name keeps the connection's stored default.
    if (!database.isEmpty())
        s.database = database;
    s.applicationName = kApplicationName;
    s.odbcDriver = ini_->readString(kDbSettings, QStringLiteral("OdbcDriver"));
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
    if (ServerType == QLatin1String("1"))
        MSConnection.configure(serverSettings(MSConnection.storedSettings(), ServerName, DataBaseName));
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
