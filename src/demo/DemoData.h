#pragma once
// The demo folder that scripts/run starts the program on: the settings file, the embedded shop and
// back-office databases with a small, coherent set of master data and a batch, and a sample report.
#include <QString>

namespace demo {

inline const QString kSettingsFile = QStringLiteral("Shop.INI");
inline const QString kShopDatabase = QStringLiteral("ZEVA_SHOP");
inline const QString kBackOfficeDatabase = QStringLiteral("TAVLON");
inline const QString kSampleReport = QStringLiteral("sample_report.txt");
inline constexpr int kDemoSectionId = 1001;   // the batch identifier of the demo batch

enum class Preparation {
    KeepExisting,   // a folder that holds the settings file and both databases is left as it is
    Fresh,          // the demo is made again, whatever the folder holds
};

// Creates the demo in `folder` (made when missing); returns false when an existing demo was kept. A fresh
// demo deletes the database files already there first and overwrites the settings file and the sample
// report, so the user's cross-references, saved visits and window positions go. Throws std::runtime_error
// when a file cannot be written or removed, db::DbError when a data script fails.
bool prepareDemoFolder(const QString& folder, Preparation how = Preparation::Fresh);

} // namespace demo
