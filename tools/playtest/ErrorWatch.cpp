/*
 * Passes each log line on to the echo and collects the errors under a lock, until Check empties
 * the list and throws if one of them matches no allowed text.
 */
#include "playtest/ErrorWatch.h"

#include "engine/host/FileLog.h"
#include "playtest/PlayFailure.h"

#include <algorithm>
#include <utility>

namespace quorin {

void ErrorWatch::Write(Severity severity, std::string_view line) {
    if (m_Echo)
        m_Echo->Write(severity, line);
    if (severity == Severity::Error) {
        const std::scoped_lock lock(m_Mutex);
        m_Errors.push_back(WithoutColorTags(line));
    }
}

void ErrorWatch::Allow(std::string text) {
    const std::scoped_lock lock(m_Mutex);
    m_Allowed.push_back(std::move(text));
}

void ErrorWatch::Check() {
    const std::scoped_lock lock(m_Mutex);
    std::string report;
    // The list is emptied even if this throws, so an error is reported once. Allowed texts are
    // compared here and not in Write, so a text allowed after the error was logged still covers
    // it.
    for (const std::string& error : std::exchange(m_Errors, {})) {
        const auto isInError = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(m_Allowed, isInError))
            report += "\n    " + error;
    }
    if (!report.empty())
        throw PlayFailure("the game logged an error:{}", report);
}

} // namespace quorin
