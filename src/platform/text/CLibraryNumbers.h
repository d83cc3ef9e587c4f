#pragma once
// The C library's numbers in C conventions ("1500.5"), whatever the locale the program runs in.
//
// QApplication sets the C library's whole locale from the environment. Under a Turkish locale the libraries
// that print or read numbers through the C library (the workbook writer's cell values, printf, strtod) would
// then write and expect "1500,5", which no workbook holds. Only the numeric category is changed: character
// classes, collation and messages stay the environment's, and so does Qt's own locale (the program writes
// its numbers and dates in its own formats, text/DisplayFormat.h).

namespace text {

// Called once the application object exists, in the program and in every test or benchmark program.
void useCNumbersInTheCLibrary();

} // namespace text
