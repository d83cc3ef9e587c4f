/*
 * Yazdır hands the form's memory table of errors to the shared error-list preview.
 */
#include "core/ErrorListReport.h"
#include "platform/db/dataset/MemTable.h"
#include "tour/forms/HesapErrList.h"

namespace tour {

void THesapErrListForm::YazdirClick()
{
    core::previewErrorList(MemHataList());
}

} // namespace tour
