/*
 * Supplies the Null fallback that the rest of the program applies to database values.
 */
#include "core/LorLib.h"

namespace core {

QVariant IfNull(const QVariant& value, const QVariant& defaultValue)
{
    return (!value.isValid() || value.isNull()) ? defaultValue : value;
}

} // namespace core
