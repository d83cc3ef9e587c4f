#pragma once
// A disk that fills up, for the embedded engine: while it is installed, database files opened afterwards are
// written through it, and once told to be full every write fails as on a full disk (SQLite's SQLITE_FULL,
// "database or disk is full"). One at a time.
namespace testsupport {

class FullDisk {
public:
    FullDisk();    // installed as SQLite's default file system, not yet full
    ~FullDisk();   // the earlier default again
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Writes fail from now on (`writesLeft` more writes succeed first).
    void fill(int writesLeft = 0);
    void makeRoom();
};

} // namespace testsupport
