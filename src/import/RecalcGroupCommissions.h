#pragma once
// The recalculation of one saved tour group: the store visits that the save inserts by statement carry no
// amounts yet. A tour reservation form is built without a screen (it builds the tour-group data module),
// the module is put into batch mode, and every store visit of the group is edited and posted through it,
// which computes the foot-in fee, guarantee, no-sale shares, commission total, pre-payment and collection
// rows. The form is then closed (its closing check records visits without guide and sales) and freed.
//
// The calculation errors the module collects in batch mode are not shown: each is written to the program's
// log as one line with the tour group's key. A failure (a database error, the silent stop of a locked
// group) ends the recalculation after that clean-up and goes on to the caller.
#include "import/ShopSaveQueries.h"

namespace import {

void recalculateGroup(const GroupKey& key);

} // namespace import
