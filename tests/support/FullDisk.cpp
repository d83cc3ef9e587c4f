/*
 * Wraps SQLite's default file system in one that differs only in opening: each opened file's
 * method table is swapped for a copy whose xWrite can answer SQLITE_FULL. The constructor makes
 * the wrapper the default, fill() arms the failure with a budget of writes, makeRoom() disarms it,
 * and the destructor makes the real file system the default again. All state lives at file scope,
 * so only one FullDisk can work at a time.
 */
#include "support/FullDisk.h"

#include <atomic>
#include <sqlite3.h>

namespace testsupport {

namespace {

sqlite3_vfs fullDiskVfs;
sqlite3_vfs* realVfs = nullptr;
std::atomic<bool> full{false};
std::atomic<int> writesLeft{0};

// The real file system gives the main file and the journals methods of their own (with and without locks):
// each gets a copy that differs only in writing.
constexpr int kMaxMethods = 8;
const sqlite3_io_methods* realMethods[kMaxMethods] = {};
sqlite3_io_methods fullDiskMethods[kMaxMethods];
int methodsKnown = 0;

int fullDiskWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    // fetch_sub gives the count before it, so fill(2) lets two writes through and fails the third.
    if (full.load() && writesLeft.fetch_sub(1) <= 0)
        return SQLITE_FULL;
    // fullDiskOpen gave this file a copied table, so its position in the copies leads back to the
    // real table at the same index.
    const int index = int(file->pMethods - fullDiskMethods);
    return realMethods[index]->xWrite(file, data, amount, offset);
}

int fullDiskOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const int rc = realVfs->xOpen(realVfs, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods)
        return rc;
    int index = 0;
    while (index < methodsKnown && realMethods[index] != file->pMethods)
        ++index;
    if (index == methodsKnown) {
        if (methodsKnown == kMaxMethods)
            return rc;   // written as it is
        realMethods[index] = file->pMethods;
        fullDiskMethods[index] = *file->pMethods;
        fullDiskMethods[index].xWrite = fullDiskWrite;
        ++methodsKnown;
    }
    file->pMethods = &fullDiskMethods[index];
    return rc;
}

} // namespace

FullDisk::FullDisk()
{
    sqlite3_initialize();
    realVfs = sqlite3_vfs_find(nullptr);
    fullDiskVfs = *realVfs;
    fullDiskVfs.zName = "tezmar-full-disk";
    fullDiskVfs.pNext = nullptr;
    fullDiskVfs.xOpen = fullDiskOpen;
    full = false;
    sqlite3_vfs_register(&fullDiskVfs, 1);
}

FullDisk::~FullDisk()
{
    sqlite3_vfs_unregister(&fullDiskVfs);
    sqlite3_vfs_register(realVfs, 1);
    full = false;
}

void FullDisk::fill(int writes)
{
    writesLeft = writes;
    full = true;
}

void FullDisk::makeRoom()
{
    full = false;
}

} // namespace testsupport
