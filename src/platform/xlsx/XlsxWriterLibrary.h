#pragma once
// libxlsxwriter, loaded when a workbook is first saved rather than at the start of every program that can
// export a grid: the library and those it needs (zip, crypto) take part of the start-up otherwise. The
// header still gives the functions' types; the library is found by its soname.
#include <xlsxwriter.h>

namespace platform::xlsx {

// The functions of libxlsxwriter that the save calls.
#define TEZMAR_XLSXWRITER_FUNCTIONS(X)                                                                         \
    X(workbook_new)                                                                                            \
    X(workbook_add_worksheet)                                                                                  \
    X(workbook_add_format)                                                                                     \
    X(workbook_close)                                                                                          \
    X(worksheet_set_paper)                                                                                     \
    X(worksheet_set_column)                                                                                    \
    X(worksheet_merge_range)                                                                                   \
    X(worksheet_write_number)                                                                                  \
    X(worksheet_write_boolean)                                                                                 \
    X(worksheet_write_datetime)                                                                                \
    X(worksheet_write_string)                                                                                  \
    X(worksheet_write_blank)                                                                                   \
    X(format_set_font_name)                                                                                    \
    X(format_set_font_size)                                                                                    \
    X(format_set_font_color)                                                                                   \
    X(format_set_bold)                                                                                         \
    X(format_set_pattern)                                                                                      \
    X(format_set_bg_color)                                                                                     \
    X(format_set_border)                                                                                       \
    X(format_set_align)                                                                                        \
    X(format_set_num_format)                                                                                   \
    X(lxw_strerror)

struct XlsxWriterLibrary {
#define TEZMAR_XLSXWRITER_MEMBER(name) decltype(&::name) name = nullptr;
    TEZMAR_XLSXWRITER_FUNCTIONS(TEZMAR_XLSXWRITER_MEMBER)
#undef TEZMAR_XLSXWRITER_MEMBER
};

// The library, loaded on the first call and kept for the rest of the run; nullptr when it cannot be loaded
// or lacks one of the functions.
const XlsxWriterLibrary* xlsxWriterLibrary();

} // namespace platform::xlsx
