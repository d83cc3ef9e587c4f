#pragma once
// Checks and escapes of typed field texts.
#include <QChar>
#include <QString>

namespace core {

// One routine in three modes. Caption loses its first "&" (a label's accelerator mark).
// - Required mode (RequiredMark not empty): "\"<Caption>\" alanı boş olamaz.Kontrol ediniz." when Text is
//   empty after trimming blanks and control characters, else the empty text.
// - Escape mode (Escape true): Text with every "%" and then every "'" doubled, for a text spliced between
//   quotes. Doubling "%" is no LIKE escape: a typed search text goes to the lookups as a bound parameter
//   built by LikeContainsPattern instead.
// - Check mode: "\"<Caption>\" alanında geçersiz karakter var.Kontrol ediniz." when Text holds "%" or "'",
//   else the empty text.
QString CheckFieldText(const QString& text, const QString& caption, const QString& requiredMark, bool escape);

// The escape character that LIKE conditions over typed text declare: "... like :Bul escape '!'".
inline constexpr QChar kLikeEscape = u'!';

// `text` with "%", "_", "[" and the escape character each preceded by the escape character, so that under
// LIKE ... ESCAPE it matches itself only.
QString escapeLikeText(const QString& text, QChar escape = kLikeEscape);

// The parameter value of a "contains" search: "%" + escaped text + "%".
QString LikeContainsPattern(const QString& text, QChar escape = kLikeEscape);

} // namespace core
