// The main form's side of the save ("Shop Kaydet"): it reads the mode, the chosen tour type, the running part
// and the batch identifier, runs the save on them, and is the save's host: the recalculation of each saved
// tour group, the save's error list form, the report-file edit cleared and the program ended at the save's end.
#include "core/MainDM.h"
#include "import/RecalcGroupCommissions.h"
#include "import/ShopSave.h"
#include "import/TErrListForm.h"
#include "import/TfrmTezmar.h"
#include "platform/db/dataset/QueryDataSet.h"

#include <QComboBox>
#include <QLineEdit>

namespace import {

namespace {

class FormSaveHost : public ShopSaveHost {
public:
    explicit FormSaveHost(TfrmTezmar& form) : form_(form) {}

    void recalculateGroup(const GroupKey& key) override
    {
        form_.RecalcGroupCommissions(key.tur, key.bolge, key.tarih, key.op, key.musTipi);
    }
    std::unique_ptr<SaveErrorList> newErrorList() override
    {
        return std::unique_ptr<SaveErrorList>(core::TSForm::create<TErrListForm>());
    }
    void clearReportFile() override { form_.edtResFile->clear(); }
    void endProgram() override
    {
        // Closing the main form ends the program.
        if (form_.endProgram)
            form_.endProgram();
        else
            form_.close();
    }

private:
    TfrmTezmar& form_;
};

} // namespace

void TfrmTezmar::ShopKaydetBTNClick()
{
    FormSaveHost host(*this);
    ShopSave save({dm_, *qryImport_, CommandLineMode, CurrentPartNumber, cbMusTip->currentData().toString(),
                   SectionId},
                  host);
    save.run();
}

void TfrmTezmar::RecalcGroupCommissions(const QString& Tur, const QString& Bolge, const QDateTime& Tarih,
                                        const QString& Operator, const QString& MusTipi)
{
    recalculateGroup({Tur, Tarih, Bolge, Operator, MusTipi});
}

} // namespace import
