#pragma once
// The application library: small routines that all parts of the program call, grouped by concern in the
// LorLib* headers included here.
#include "core/LorLibDates.h"
#include "core/LorLibFiles.h"
#include "core/LorLibShopDb.h"
#include "core/LorLibText.h"
#include "core/LorLibWidgets.h"

#include <QVariant>

namespace core {

// `defaultValue` when `value` is Null (a database Null: an invalid or null variant); an empty text or a zero
// is not Null.
QVariant IfNull(const QVariant& value, const QVariant& defaultValue);

} // namespace core
