/*
 * Switches only the C library's numeric category to C conventions.
 */
#include "platform/text/CLibraryNumbers.h"

#include <clocale>

namespace text {

void useCNumbersInTheCLibrary()
{
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace text
