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

// (Re)creates the demo in `folder` (made when missing). Database files already there are deleted first, so
// the demo always starts fresh; the settings file and the sample report are overwritten. Throws
// std::runtime_error when a file cannot be written or removed, db::DbError when a data script fails.
void prepareDemoFolder(const QString& folder);

} // namespace demo
