#include "engine/base/Log.h"

#include "engine/base/App.h"

#include <cstdio>

namespace quorin {

void WriteLog(Severity severity, std::string_view line) {
    if (App::Exists() && App::Current().WriteToSink(severity, line))
        return;
    if (severity >= Severity::Warning)
        fmt::print(stderr, "{}\n", line);
}

void LogException(std::string_view what, const std::exception& error) {
    LogError("Exception in {}: {}", what, error.what());
}

} // namespace quorin
