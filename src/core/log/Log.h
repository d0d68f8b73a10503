#pragma once

#include <string_view>

namespace quorin {

/// The SDK layer's logger. Its information is silent in a release build unless the stored switch is on.
class Log {
public:
    static void i(std::string_view text) { Write(text, false); }
    static void i(std::string_view tag, std::string_view text);
    /// Information that is written whatever the build and the switch.
    static void Force(std::string_view text) { Write(text, true); }

    static void w(std::string_view text);
    static void w(std::string_view tag, std::string_view text);
    static void e(std::string_view text);
    static void e(std::string_view tag, std::string_view text);
    /// An error that only a developer build writes.
    static void report(std::string_view text);

    /// Reads the stored switch, and so puts it in force. Start-up calls this once.
    static bool ForceOpenLog();
    static void SetForceOpenLog(bool isOpen);

private:
    static void Write(std::string_view text, bool isForce);
};

} // namespace quorin
