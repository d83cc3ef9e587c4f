/*
 * Loads libxlsxwriter at run time with dlopen and fills an XlsxWriterLibrary with the address of
 * each function the macro list names. xlsxWriterLibrary keeps the outcome in a function-local
 * static, so the load is tried once per run and later calls return the same pointer, or nullptr
 * again after a failure.
 */
#include "platform/xlsx/XlsxWriterLibrary.h"

#include <dlfcn.h>
#include <optional>

namespace platform::xlsx {

namespace {

std::optional<XlsxWriterLibrary> load()
{
    // Never unloaded: the workbooks of the run keep using it.
    void* handle = dlopen(TEZMAR_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    XlsxWriterLibrary library;
    bool complete = true;
#define TEZMAR_XLSXWRITER_RESOLVE(name)                                                                        \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));                             \
    complete = complete && library.name != nullptr;
    // Each listed name is looked up with dlsym; one missing symbol is enough to refuse the whole
    // library.
    TEZMAR_XLSXWRITER_FUNCTIONS(TEZMAR_XLSXWRITER_RESOLVE)
#undef TEZMAR_XLSXWRITER_RESOLVE
    if (!complete) {
        // The handle is closed because none of its pointers are kept once the load is refused.
        dlclose(handle);
        return std::nullopt;
    }
    return library;
}

} // namespace

const XlsxWriterLibrary* xlsxWriterLibrary()
{
    // The static is initialised once, even with concurrent first callers; a failed load is not
    // retried.
    static const std::optional<XlsxWriterLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace platform::xlsx
