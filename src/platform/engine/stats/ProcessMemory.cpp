/*
 * Asks the system for the process's current and peak resident memory and converts both to
 * megabytes of 1024 * 1024 bytes. A failed query gives 0, like a platform without one.
 */
#include "ProcessMemory.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace rl {

double residentMegabytes() {
#if defined(__linux__)
    // The second field of statm is resident pages.
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0.0;
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    if (read != 2) return 0.0;
    // Pages to bytes to megabytes: 25600 pages of 4096 bytes give 100.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#else
    return 0.0;
#endif
}

double peakRssMegabytes() {
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
#if defined(__APPLE__)
    return static_cast<double>(usage.ru_maxrss) / (1024.0 * 1024.0); // bytes there
#else
    // Already in units of 1024 bytes, so one division is enough: 102400 gives 100.
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#endif
#else
    return 0.0;
#endif
}

} // namespace rl
