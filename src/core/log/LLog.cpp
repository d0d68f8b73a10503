/*
 * Builds one coloured line from a level, a tag and a text, and hands it to the engine's log. The
 * level wrappers and Assert all end in print, which first asks a switch shared through App whether
 * logging is on.
 */
#include "core/log/LLog.h"

#include "core/text/Strings.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <atomic>
#include <stdexcept>

namespace quorin {
namespace {

// Atomic because logging threads read it while another may be changing it.
struct LLogSwitch {
    std::atomic<bool> Enable = true;
};

namespace MLogColor {
constexpr std::string_view kVerbose = "#666666";
constexpr std::string_view kDebug = "#1D5710";
constexpr std::string_view kInfo = "#0F660B";
constexpr std::string_view kWarning = "#9F4D00";
constexpr std::string_view kError = "#FF3300";
constexpr std::string_view kFatal = "#FF0000";
} // namespace MLogColor

} // namespace

void LLog::print(DebugLogLevelEnum level, std::string_view tag, std::string_view text) {
    if (!IsEnabled())
        return;
    // The text is often put together from outside texts, such as an error's message.
    const std::string line = Format("[{0}] {1}", tag, CutForLog(text, 2 * kLongestLogQuote));
    // Verbose, Debug and Info share one severity and differ only in colour. The text was cut
    // before the colour is added, so the cut cannot remove a closing tag.
    switch (level) {
    case DebugLogLevelEnum::Verbose:
        return WriteLog(Severity::Info, FormatWithColor(line, MLogColor::kVerbose));
    case DebugLogLevelEnum::Debug:
        return WriteLog(Severity::Info, FormatWithColor(line, MLogColor::kDebug));
    case DebugLogLevelEnum::Info:
        return WriteLog(Severity::Info, FormatWithColor(line, MLogColor::kInfo));
    case DebugLogLevelEnum::Warning:
        return WriteLog(Severity::Warning, FormatWithColor(line, MLogColor::kWarning));
    case DebugLogLevelEnum::Error:
        return WriteLog(Severity::Error, FormatWithColor(line, MLogColor::kError));
    case DebugLogLevelEnum::Fatal:
        throw std::runtime_error(FormatWithColor(line, MLogColor::kFatal));
    }
}

// The result depends on the condition alone: with logging off, a failed check still returns true
// although nothing is written.
bool LLog::Assert(bool condition, std::string_view ifNotMet) {
    if (!condition)
        e("断言", ifNotMet);
    return !condition;
}

bool LLog::IsEnabled() {
    // Logging counts as on until a switch exists, so it works before anyone calls SetEnabled.
    const auto* logSwitch = App::Find<LLogSwitch>();
    return !logSwitch || logSwitch->Enable;
}

void LLog::SetEnabled(bool enable) {
    App::Get<LLogSwitch>().Enable = enable;
}

// The line breaks are dropped: "a\nb" in #FF0000 becomes
// "<Color=#FF0000>a</Color><Color=#FF0000>b</Color>". Without a colour the text keeps its breaks.
std::string LLog::FormatWithColor(std::string_view text, std::string_view htmlColor) {
    if (htmlColor.empty())
        return std::string(text);
    std::string colored;
    for (const std::string& line : Split(text, '\n'))
        colored += Format("<Color={0}>{1}</Color>", htmlColor, line);
    return colored;
}

} // namespace quorin
