#pragma once
// The main data module: lives for the whole run, owns the shop and back-office connections and the
// scratch queries, reads the command-line switches and the settings file "Shop.INI" beside the executable,
// and reads the company parameters each time a connection opens.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/settings/IniFile.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <memory>

namespace core {

class TmDM {
public:
    // `arguments` are the command-line arguments without the program name; `appPath` the executable's
    // folder (ends with '/').
    TmDM(const QStringList& arguments, const QString& appPath);
    ~TmDM();
    TmDM(const TmDM&) = delete;
    TmDM& operator=(const TmDM&) = delete;

    void TestBaglanti(bool skipMainSetup);
    void ConnectWithParams(const QString& serverType, const QString& server2, const QString& tavlonDBName,
                           const QString& securityType, const QString& server1, const QString& dataBaseName);
    bool UserRight(int position, int messageKind);
    // The switches "-d", "/d", "-sql" and "/sql" (exact, case-sensitive): they change the log only.
    static bool isSwitch(const QString& argument);

    platform::settings::IniFile& ini() { return *ini_; }
    QString iniPath() const;

    db::Connection MSConnection{QStringLiteral("MSConnection")};
    db::Connection TavlonDB{QStringLiteral("TavlonDB")};
    db::Query qryTemp{&MSConnection};
    db::Query TmpQry{&MSConnection};

    QString AppPath;
    QString UserCode;
    QString ServerType;
    QString ServerName;
    QString Server2;
    QString DataBaseName;
    QString TavlonDBName;
    int SecurtyType = 0;
    QString BaseCurr;
    qint16 KurTipi = 0;
    qint32 BankNo = 0;
    bool DebugLog = false;
    bool SqlLog = false;
    std::array<quint8, 152> Rights{};
    QString RegionList;
    QByteArray FirmaLogo;

    // Default database names of the two connections' stored settings.
    static QString defaultShopDatabase() { return QStringLiteral("ZEVA_SHOP"); }
    static QString defaultBackOfficeDatabase() { return QStringLiteral("TAVLON"); }

private:
    void ReadSwitches(const QStringList& arguments);
    void writeStamp(const QString& key);
    void SD_DatabaseAfterConnect();
    void MSSQLMonitor1SQL(const QString& text);
    void setUpLogin(db::ConnectionSettings& s) const;
    // [DB Settings] LoginTimeout and QueryTimeout (seconds); a value that is not a positive number of seconds
    // up to a day gives the default.
    void readTimeouts(db::ConnectionSettings& s) const;
    // Before each opening: a SQL Server login needs its password setting.
    void checkLogin(const db::ConnectionSettings& s) const;
    void SetSecondConnection();
    void OpenSecondConnection();
    db::ConnectionSettings serverSettings(const db::ConnectionSettings& stored, const QString& server,
                                          const QString& database) const;

    std::unique_ptr<platform::settings::IniFile> ini_;
};

// The one main data module of the run; set while a TmDM exists.
extern TmDM* mDM;

} // namespace core
