#pragma once
// The values derived from a "FileVersion" string such as "5.0.1.1234".
#include <QString>

namespace platform::version {

struct FileVersionParts {
    QString fileVersion;    // first three parts joined by "."              5.0.1
    QString fileVersion2;   // the three parts as numbers "00", joined        050001
    QString build;          // the fourth part                               1234
    QString build2;         // the fourth part as a number "000"             1234
};

// Each part is cut at the first "." of what is left; where no "." is left the part is all of the rest and
// the rest stays as it was, so a missing part repeats the last one ("1.2" gives 1.2.2 and build 2).
// A part that is no integer counts as 0 in the numeric forms.
FileVersionParts deriveFileVersionParts(const QString& fileVersion);

} // namespace platform::version
