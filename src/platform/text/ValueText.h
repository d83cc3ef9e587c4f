#pragma once
// The text of a value that has no display format of its own, in the program's formats (FormatSettings), as
// reports and other lists without formats write it: nothing for a Null, a number by its general text
// ("1234,5"), a date and time by its general text (its time left out at midnight), a date alone in the short
// date format, a time alone in the time format, any other value by its own text.
#include "platform/text/DisplayFormat.h"

#include <QVariant>

namespace text {

QString valueText(const QVariant& value, const FormatSettings& settings = {});

} // namespace text
