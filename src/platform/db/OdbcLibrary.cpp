/*
 * Loads the ODBC driver manager with dlopen and looks up, with dlsym, every function that
 * TEZMAR_ODBC_FUNCTIONS lists, filling one OdbcLibrary table. odbc() loads the library once, on
 * its first call that finds no replacement set. The result of that load is kept either way: later
 * calls get the same table, or throw again with the kept reason. A table given to
 * replaceOdbcLibrary is returned in its place for as long as it is set.
 */
#include "platform/db/OdbcLibrary.h"

#include "platform/db/DbError.h"

#include <QString>
#include <atomic>
#include <dlfcn.h>
#include <variant>

namespace db {

namespace {

// The library, or why it could not be loaded.
std::variant<OdbcLibrary, QString> load()
{
    // Never unloaded: the connections of the run keep using it.
    void* handle = dlopen(TEZMAR_ODBC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return QString::fromLocal8Bit(dlerror());
    OdbcLibrary library;
    // Holds only the first name that fails to resolve, because later failures are skipped once it
    // is non-empty.
    QString missing;
#define TEZMAR_ODBC_RESOLVE(name)                                                                              \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                             \
    if (!library.name && missing.isEmpty())                                                                    \
        missing = QStringLiteral(#name);
    TEZMAR_ODBC_FUNCTIONS(TEZMAR_ODBC_RESOLVE)
#undef TEZMAR_ODBC_RESOLVE
    if (!missing.isEmpty()) {
        // The handle is released only on this path; a loaded library is never closed.
        dlclose(handle);
        return QStringLiteral("%1 yok").arg(missing);
    }
    return library;
}

std::atomic<const OdbcLibrary*> replacement{nullptr};

} // namespace

void replaceOdbcLibrary(const OdbcLibrary* library)
{
    replacement = library;
}

const OdbcLibrary& odbc()
{
    if (const OdbcLibrary* replaced = replacement.load(std::memory_order_relaxed))
        return *replaced;
    // The function-local static makes load() run once, even when odbc() is first called from
    // several threads. A failed load is not retried.
    static const std::variant<OdbcLibrary, QString> library = load();
    if (const auto* loaded = std::get_if<OdbcLibrary>(&library))
        return *loaded;
    // Every call after a failed load reaches this throw, naming the library's soname and the
    // loader's or lookup's reason.
    throw DbError(ErrorCategory::Connection, 0, QStringLiteral("08001"),
                  QStringLiteral("ODBC sürücü yöneticisi yüklenemedi: %1 (%2)")
                      .arg(QStringLiteral(TEZMAR_ODBC_LIBRARY), std::get<QString>(library)));
}

} // namespace db
