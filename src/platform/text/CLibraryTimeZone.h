#pragma once
// The C library's local time zone, read from the system's zone file once rather than at every conversion.
//
// With TZ unset, the C library takes the system's zone file (/etc/localtime) and, at every local-time
// conversion (mktime, localtime, and so every local QDateTime made), asks the file system whether that file has
// changed. A recalculation makes thousands of local date-times, and each such check is a system call. Naming
// the same file in TZ (":/etc/localtime", the form the C library and Qt take for "the system's zone") gives the
// same zone and lets the library keep it. A change of the machine's zone while the program runs is then seen
// at the next start. A TZ that is already set, even empty, is left as it is.

namespace text {

// Called first in main, before any thread starts (it sets an environment variable), in the program and in
// every test or benchmark program.
void readTheLocalTimeZoneOnce();

} // namespace text
