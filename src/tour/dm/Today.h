#pragma once
// Today's date as the tour-group rules read it: the program's one helper, which a test can fix.
#include "platform/db/Today.h"

namespace tour {

using db::FixedToday;
using db::today;

} // namespace tour
