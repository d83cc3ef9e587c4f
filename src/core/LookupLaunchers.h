#pragma once
// One call per full lookup dialog: shows the dialog on a starting text and gives back the code the user
// chose, or the text unchanged when the dialog is cancelled (Cancel, Esc or the close box). An error of the
// dialog's first search or of its display reaches the caller.
#include <QString>

namespace core {

QString SelectTur(const QString& text);
// The search edit is filled only when the text holds no ",": a list of regions opens the full list.
QString SelectBolge(const QString& text);
// With `ReturnSql`, OK gives the dialog's query text as its last search built it (two lines) instead of
// the code.
QString SelectTurop(const QString& text, bool ReturnSql);
QString SelectTurTip(const QString& text);
QString SelectMagaza(const QString& text);
QString SelectShopMal(const QString& text);
QString SelectRehber(const QString& text);
QString SelectSofor(const QString& text);
QString SelectOtel(const QString& text);

} // namespace core
