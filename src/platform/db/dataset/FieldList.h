#pragma once
// The fields of a dataset, owned in order. The fields declared together (a shared declaration taken as a
// whole) are made in one allocation instead of one each: a data module declares hundreds of fields every time
// it is made. A field stays where it was made until it is dropped, so references to it stay valid.
#include "platform/db/dataset/Field.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace db {

class FieldList {
public:
    FieldList() = default;
    ~FieldList() { truncate(0); }
    FieldList(const FieldList&) = delete;
    FieldList& operator=(const FieldList&) = delete;

    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    Field* operator[](size_t index) const { return fields_[index]; }
    Field* at(size_t index) const { return fields_.at(index); }
    Field* back() const { return fields_.back(); }
    std::vector<Field*>::const_iterator begin() const { return fields_.begin(); }
    std::vector<Field*>::const_iterator end() const { return fields_.end(); }

    // Makes `count` fields after the others, in one allocation: make(i, place) constructs the i-th of them in
    // `place` (a placement new). When one throws, the ones made before it are destroyed and nothing is added.
    template <class Make>
    void append(size_t count, Make make);
    // Destroys the fields after the first `count`, the last made first.
    void truncate(size_t count);

private:
    template <class T>
    static void growFor(std::vector<T>& v, size_t more)
    {
        if (v.capacity() - v.size() < more)
            v.reserve(std::max(v.size() + more, 2 * v.capacity()));
    }

    struct Block {
        void* memory;
        size_t alive;   // fields of the block not yet destroyed; they are the last of the list
    };
    std::vector<Field*> fields_;
    std::vector<Block> blocks_;
};

static_assert(alignof(Field) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "fields are made in memory from operator new");

template <class Make>
void FieldList::append(size_t count, Make make)
{
    if (count == 0)
        return;
    // Room first, so that nothing after the fields are made can fail.
    growFor(fields_, count);
    growFor(blocks_, 1);
    void* memory = ::operator new(count * sizeof(Field));
    Field* first = static_cast<Field*>(memory);
    size_t made = 0;
    try {
        for (; made < count; ++made)
            make(made, static_cast<void*>(first + made));
    } catch (...) {
        while (made > 0)
            first[--made].~Field();
        ::operator delete(memory);
        throw;
    }
    for (size_t i = 0; i < count; ++i)
        fields_.push_back(first + i);
    blocks_.push_back({memory, count});
}

} // namespace db
