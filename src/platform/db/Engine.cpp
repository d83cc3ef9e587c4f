#include "platform/db/Engine.h"

#include "platform/db/DbError.h"

namespace db {

void Engine::beginTransaction()
{
    // Counted only once begun: a begin that fails (a lock held past the timeout) must not leave the engine
    // believing in a transaction whose statements in fact commit one by one.
    if (depth_ == 0)
        beginWork();
    ++depth_;
}

void Engine::commit()
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    try {
        endWork(true);
    } catch (...) {
        abandonTransaction();
        throw;
    }
}

void Engine::rollback()
{
    if (depth_ == 0)
        return;
    depth_ = 0;
    try {
        endWork(false);
    } catch (...) {
        // The failure is told; the connection is not left in a transaction of unknown state.
        try {
            close();
        } catch (...) {
        }
        throw;
    }
}

void Engine::abandonTransaction() noexcept
{
    try {
        endWork(false);
        return;
    } catch (...) {
    }
    // Neither committed nor rolled back: ending the connection makes the peer drop the transaction.
    try {
        close();
    } catch (...) {
    }
}

} // namespace db
