/*
 * YazdirClick previews MemHataList's rows through the shared error-list previewer.
 */
#include "core/ErrorListReport.h"
#include "import/TErrListForm.h"
#include "platform/db/dataset/MemTable.h"

namespace import {

void TErrListForm::YazdirClick()
{
    core::previewErrorList(MemHataList());
}

} // namespace import
