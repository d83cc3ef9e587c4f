#include "import/ShopSave.h"

#include "core/MainDM.h"
#include "import/SaveErrorList.h"
#include "platform/db/DbError.h"
#include "platform/db/dataset/DataSet.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

namespace import {

namespace {

// The server refuses a second row of the same key: another program stored the same tour group between
// this save's existence tests and its inserts.
bool isCollision(const db::DbError& e)
{
    constexpr int duplicateInUniqueIndex = 2601;
    return e.nativeError() == db::errors::DuplicateKey || e.nativeError() == duplicateInUniqueIndex;
}

} // namespace

ShopSave::ShopSave(const ShopSaveInput& input, ShopSaveHost& host)
    : host_(host),
      dm_(input.dm),
      importRows_(input.importRows),
      commandLine_(input.commandLine),
      part_(input.partNumber),
      fileTourType_(input.fileTourType),
      sectionId_(input.sectionId),
      qryMaster_(&input.dm.MSConnection),
      qryDetay_(&input.dm.MSConnection),
      qryDetayUrun_(&input.dm.MSConnection),
      ShpBasInsert_(&input.dm.MSConnection)
{
    qryMaster_.setSql(saveSql::masterGroups());
    qryDetay_.setSql(saveSql::fileDetails());
    qryDetayUrun_.setSql(saveSql::batchDetails());
}

ShopSave::~ShopSave() = default;

void ShopSave::run()
{
    errList_ = host_.newErrorList();
    try {
        platform::ui::HourglassCursor hourglass;
        saveAsOneUnit();
        closeQueries();
    } catch (const db::DbError& e) {
        endAfterFailure();
        if (shopCommitted_) {
            tellBackOfficeIncomplete(e, false);
            throw platform::ui::SilentStop();
        }
        if (!isCollision(e))
            throw;
        platform::ui::ShowMsg(QStringLiteral("Aynı tur grubu aynı anda başka bir programdan kaydedildi. Bu kayıt "
                                             "geri alındı, hiçbir satır saklanmadı; lütfen yeniden kaydedin."),
                              platform::ui::MsgError);
        throw platform::ui::SilentStop();
    } catch (...) {
        endAfterFailure();
        throw;
    }
    if (errList_->HasErrors())
        showErrorList();
    else
        complete();
    errList_.reset();
}

void ShopSave::saveAsOneUnit()
{
    // The back office's tour-line marks are committed after the shop's rows: a failure between the two
    // commits leaves a stored visit whose line is not marked, never a marked line without its visit.
    std::optional<db::Transaction> backOffice;
    if (commandLine_)
        backOffice.emplace(dm_.TavlonDB);
    db::Transaction shop(dm_.MSConnection);
    saveGroups();
    if (!errList_->HasErrors() && commandLine_)
        markPartSent();
    shop.commit();
    shopCommitted_ = true;
    if (backOffice)
        backOffice->commit();
}

void ShopSave::saveGroups()
{
    qryMaster_.close();
    qryMaster_.setParam(QStringLiteral("PartNumber"), part_);
    qryMaster_.open();
    for (qryMaster_.first(); !qryMaster_.eof(); qryMaster_.next())
        saveGroup();
}

void ShopSave::closeQueries() noexcept
{
    qryMaster_.close();
    qryDetay_.close();
    qryDetayUrun_.close();
    dm_.qryTemp.close();
}

void ShopSave::endAfterFailure()
{
    // Nothing of this save stays stored; the errors found before the failure are still shown.
    closeQueries();
    if (errList_->HasErrors())
        showErrorList();
    errList_.reset();
}

void ShopSave::showErrorList()
{
    errList_->showModal();
}

void ShopSave::tellBackOfficeIncomplete(const db::DbError& e, bool linesMarked) const
{
    const QString stored =
        linesMarked ? QStringLiteral("Turlar, mağaza ziyaretleri ve tur satırlarının işaretleri kaydedildi, ancak "
                                     "aktarım Tavlon veritabanından silinemedi.")
                    : QStringLiteral("Turlar ve mağaza ziyaretleri kaydedildi (%1 yeni mağaza ziyareti), ancak "
                                     "Tavlon veritabanına yazılamadı: tur satırları işaretlenmedi, aktarım silinmedi.")
                          .arg(visitsOfThisRun_);
    platform::ui::ShowMsg(stored + QStringLiteral("\n") + e.message()
                              + QStringLiteral("\nSorun giderildikten sonra aynı aktarımı yeniden kaydettiğinizde "
                                               "eksik kalan işlemler tamamlanır."),
                          platform::ui::MsgError);
}

void ShopSave::handBackBatch()
{
    // Before the grid empties: when the deletion fails, the part is still there to be saved again.
    try {
        deleteBatch();
    } catch (const db::DbError& e) {
        tellBackOfficeIncomplete(e, true);
        throw platform::ui::SilentStop();
    }
}

void ShopSave::complete()
{
    if (commandLine_)
        handBackBatch();
    host_.clearReportFile();
    importRows_.close();
    platform::ui::ShowMsg(QStringLiteral("Tezmar işlemi tamamlandı."), platform::ui::MsgInformation);
    if (commandLine_)
        host_.endProgram();
}

} // namespace import
