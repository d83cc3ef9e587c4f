#include "import/ShopSave.h"

#include "core/MainDM.h"
#include "import/TErrListForm.h"
#include "import/TfrmTezmar.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/HourglassCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace import {

ShopSave::ShopSave(TfrmTezmar& form)
    : form_(form),
      dm_(form.dm()),
      commandLine_(form.CommandLineMode),
      part_(CurrentPartNumber),
      // In file mode every group takes the one tour type chosen for the file.
      fileTourType_(form.cbMusTip->currentData().toString()),
      qryMaster_(&form.dm().MSConnection),
      qryDetay_(&form.dm().MSConnection),
      qryDetayUrun_(&form.dm().MSConnection),
      ShpBasInsert_(&form.dm().MSConnection)
{
    qryMaster_.setSql(saveSql::masterGroups());
    qryDetay_.setSql(saveSql::fileDetails());
    qryDetayUrun_.setSql(saveSql::batchDetails());
}

ShopSave::~ShopSave() = default;

void ShopSave::run()
{
    errList_.reset(core::TSForm::create<TErrListForm>());
    try {
        platform::ui::HourglassCursor hourglass;
        saveGroups();
        if (errList_->errorCount() == 0 && commandLine_)
            markPartSent();
        closeQueries();
    } catch (...) {
        // The rows stored so far stay; the errors found so far are still shown.
        closeQueries();
        if (errList_->errorCount() > 0)
            showErrorList();
        errList_.reset();
        throw;
    }
    if (errList_->errorCount() > 0)
        showErrorList();
    else
        complete();
    errList_.reset();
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

void ShopSave::showErrorList()
{
    platform::ui::execModal(*errList_);
}

void ShopSave::complete()
{
    form_.edtResFile->clear();
    form_.qryImport().close();
    if (commandLine_)
        deleteBatch();
    platform::ui::ShowMsg(QStringLiteral("Tezmar işlemi tamamlandı."), platform::ui::MsgInformation);
    if (commandLine_) {
        // Closing the main form ends the program.
        if (form_.endProgram)
            form_.endProgram();
        else
            form_.close();
    }
}

void TfrmTezmar::ShopKaydetBTNClick()
{
    ShopSave save(*this);
    save.run();
}

} // namespace import
