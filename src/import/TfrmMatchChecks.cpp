// The checks of a cross-reference row before it is stored: a code that exists in the back office, and a
// file value no other row of the kind has.
#include "import/TfrmMatch.h"

#include "core/CodeCheck.h"
#include "import/TfrmMatchKinds.h"
#include "platform/db/dataset/QueryDataSet.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SilentStop.h"

namespace import {

void TfrmMatch::qryMatchBeforePost()
{
    // A row without a code is not stored, without a message: the user is still typing it.
    db::Field& code = qryMatch_->field(QStringLiteral("SHPValue"));
    if (code.isNull() || code.asString().trimmed().isEmpty())
        throw platform::ui::SilentStop();

    qryMatch_->field(QStringLiteral("Type")).setAsString(matchType_);

    const CrossReferenceKind& kind = crossReferenceKinds()[kindIndex_];
    if (core::CheckCode(kind.codeCheckKind, code.asString()).Missing) {
        platform::ui::ShowMsg(QString(kind.missingCode).replace(QStringLiteral("%s"), code.asString()),
                              platform::ui::MsgError);
        throw platform::ui::SilentStop();
    }

    // A row being edited does not clash with itself.
    const QVariant ownId = qryMatch_->state() == db::DataSetState::Edit
                               ? qryMatch_->field(QStringLiteral("ID")).value()
                               : QVariant();
    if (fileValueTaken(qryMatch_->field(QStringLiteral("FileValue")).asString(), ownId)) {
        platform::ui::ShowMsg(QStringLiteral("Bu kayıt daha önce çaprazlanmış. Lütfen kontrol ediniz."),
                              platform::ui::MsgError);
        throw platform::ui::SilentStop();
    }
}

} // namespace import
