// The main form's side of the import's steps: it gathers what a step works on (its connections and datasets,
// the running part, the mode, the batch identifier, the report file and whether a tour type is chosen), runs
// the step of the button pressed, and is the steps' host: the file dialog, the two buttons and the grid.
#include "core/MainDM.h"
#include "import/BatchImport.h"
#include "import/CodeControl.h"
#include "import/ImportTables.h"
#include "import/LinkRepair.h"
#include "import/ReportImport.h"
#include "import/ReportImportGrid.h"
#include "import/TfrmTezmar.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace import {

ImportRun TfrmTezmar::importRun()
{
    return ImportRun{dm_,
                     *qryGen_,
                     *qryImport_,
                     *qryFile_,
                     *textData_,
                     *this,
                     CurrentPartNumber,
                     CurrentFileId,
                     CommandLineMode,
                     SectionId,
                     edtResFile->text(),
                     cbMusTip->currentIndex() >= 0};
}

void TfrmTezmar::btnImportFileClick()
{
    // Tables that a full disk kept from being made at start are made now: while the disk is full, its fault is
    // told again naming the file (rather than a missing table); once there is room, the import runs.
    if (importTablesMissing_) {
        EnsureImportTables(dm_.qryTemp);
        importTablesMissing_ = false;
    }
    ImportRun run = importRun();
    if (CommandLineMode)
        ImportBackOfficeBatch(run);   // the batch named on the command line, from the back-office database
    else
        ImportReportFile(run);
}

void TfrmTezmar::CodeControlClick()
{
    ImportRun run = importRun();
    btnCodeControlClick(run);
}

void TfrmTezmar::Button1Click()
{
    RepairLinks(dm_);
    platform::ui::ShowMsg(QStringLiteral("işlem tamamlandı."), platform::ui::MsgInformation);
}

QString TfrmTezmar::chooseReportFile()
{
    edtResFileClick();
    return edtResFile->text();
}

void TfrmTezmar::setCodeControlEnabled(bool enabled) { btnCodeControl->setEnabled(enabled); }

void TfrmTezmar::setSaveEnabled(bool enabled) { ShopKaydetBTN->setEnabled(enabled); }

bool TfrmTezmar::saveEnabled() const { return ShopKaydetBTN->isEnabled(); }

void TfrmTezmar::fitGridColumns()
{
    FitGridColumns(*ImpGRD);
    fitColumnsToGridWidth();   // the widths set act as proportions of the grid's width
}

} // namespace import
