#pragma once

#include <fstream>
#include <string>

namespace quorin {

/// The peak of a process's resident memory so far, in MiB: of this one, or of another by its id.
inline double PeakMemoryMib(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    std::string key;
    double kib = 0;
    while (status >> key)
        if (key == "VmHWM:" && status >> kib)
            break;
    return kib / 1024;
}

} // namespace quorin
