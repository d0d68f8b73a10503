/*
 * Filters and shortens the SDK layer's lines before the engine's log gets them. Information passes
 * through Write, which checks the switch, while warnings and errors skip that check. The switch
 * lives twice: in Preferences, to last between runs, and in an atomic copy that is read for each
 * unforced line.
 */
#include "core/log/Log.h"

#include "core/tools/Tools.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

#include <atomic>

namespace quorin {
namespace {

constexpr const char* kForceOpenLogKey = "ForceOpenLog";
/// These lines are put together from texts that may come from outside, such as an error's message.
constexpr std::size_t kLongestLine = 2 * kLongestLogQuote;

/// A copy of the stored switch that worker threads can read.
struct SdkLogSwitch {
    std::atomic<bool> ForceOpenLog_ = false;
};

// Tag "Pay" with text "ok" gives "==[Pay]==:  ok". The tag is added before the cut, so it counts
// towards the longest line.
std::string TaggedLine(std::string_view tag, std::string_view text) {
    return Format("==[{0}]==:  {1}", tag, text);
}

} // namespace

void Log::Write(std::string_view text, bool isForce) {
    if (isForce || App::Get<SdkLogSwitch>().ForceOpenLog_ || Tools::IsDev())
        WriteLog(Severity::Info, CutForLog(text, kLongestLine));
}

void Log::i(std::string_view tag, std::string_view text) {
    i(TaggedLine(tag, text));
}

void Log::w(std::string_view text) {
    WriteLog(Severity::Warning, CutForLog(text, kLongestLine));
}

void Log::w(std::string_view tag, std::string_view text) {
    w(TaggedLine(tag, text));
}

void Log::e(std::string_view text) {
    WriteLog(Severity::Error, CutForLog(text, kLongestLine));
}

void Log::e(std::string_view tag, std::string_view text) {
    e(TaggedLine(tag, text));
}

void Log::report(std::string_view text) {
    if (Tools::IsDev())
        e(text);
}

// Assigns the copy and returns the same value. Until this or SetForceOpenLog runs, the copy is
// false whatever is stored; a key that was never stored reads as 0, which is off.
bool Log::ForceOpenLog() {
    return App::Get<SdkLogSwitch>().ForceOpenLog_ = App::Get<Preferences>().GetInt(kForceOpenLogKey, 0) > 0;
}

void Log::SetForceOpenLog(bool isOpen) {
    App::Get<Preferences>().SetInt(kForceOpenLogKey, isOpen ? 1 : 0);
    App::Get<SdkLogSwitch>().ForceOpenLog_ = isOpen;
}

} // namespace quorin
