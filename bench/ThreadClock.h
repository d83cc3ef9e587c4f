#pragma once
// The CPU time of the calling thread, in seconds: what a benchmark times where a ratio of small costs is
// taken, so that other programs on a loaded machine do not count.
#include <ctime>

namespace benchclock {

inline double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace benchclock
