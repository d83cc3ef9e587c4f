/*
 * Sets TZ to the system zone file when unset, then reloads the zone.
 */
#include "platform/text/CLibraryTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace text {

void readTheLocalTimeZoneOnce()
{
    if (std::getenv("TZ") != nullptr)
        return;
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
}

} // namespace text
