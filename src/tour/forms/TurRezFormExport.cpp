// "E&xcel'e Aktar": the sales grid written as an HTML table into a file with a workbook's extension, which
// spreadsheet programs open as a sheet.
#include "tour/forms/TurRezForm.h"

#include "platform/ui/FileDialogs.h"
#include "platform/ui/GridHtmlExport.h"

namespace tour {

void TTurRezForm::ExcelButClick()
{
    platform::ui::FileDialogOptions options;
    options.mode = platform::ui::FileDialogOptions::Mode::Save;
    options.defaultExtension = QStringLiteral("xls");
    options.filter = QStringLiteral("Excel Dosyası (*.Xls)|*.xls");
    const QString path = platform::ui::chooseFile(options, this);
    if (!path.isEmpty())
        platform::ui::exportGridToHtml(*ShopGrid, path);
}

} // namespace tour
