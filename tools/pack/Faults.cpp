/*
 * Turns exceptions into lines of text: Guard picks the most exact place known for each, and Report
 * drops a line equal to one already kept.
 */
#include "pack/Faults.h"

#include <yaml-cpp/exceptions.h>

#include <algorithm>

namespace quorin {

void Faults::Report(const SourcePlace& place, const std::string& message) {
    std::string line = place.ToString() + ": error: " + message;
    if (std::ranges::find(m_Lines, line) == m_Lines.end()) {
        m_Lines.push_back(std::move(line));
    }
}

void Faults::Guard(const SourcePlace& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError& error) {
        Report(error.place, error.what());
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0, so its mark 4 is reported as 5.
        Report({place.file, error.mark.is_null() ? place.line : error.mark.line + 1}, error.msg);
    } catch (const std::exception& error) {
        Report(place, error.what());
    }
}

} // namespace quorin
