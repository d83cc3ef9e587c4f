/*
 * Destroys fields from the end of the list and frees each allocation once none of its fields
 * remains.
 */
#include "platform/db/dataset/FieldList.h"

namespace db {

// Blocks always hold the tail of the list, so the last block's live count falls with each field
// popped, and the block is freed at zero.
void FieldList::truncate(size_t count)
{
    while (fields_.size() > count) {
        fields_.back()->~Field();
        fields_.pop_back();
        Block& block = blocks_.back();
        if (--block.alive == 0) {
            ::operator delete(block.memory);
            blocks_.pop_back();
        }
    }
}

} // namespace db
