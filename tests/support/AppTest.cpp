/*
 * Runs an App on a clock that a test steps by hand, and turns error lines left in its log into
 * test failures. RenewApp builds the App, RunFrames drives it, and the destructor reads what
 * RecordedLog has kept, a list guarded by a mutex.
 */
#include "support/AppTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace quorin {

void RecordedLog::Write(Severity severity, std::string_view line) {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.push_back({severity, std::string(line)});
}

// Lines returns a copy, so the search runs without the lock.
int RecordedLog::Count(std::string_view text) const {
    const auto holdsText = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Lines(), holdsText));
}

int RecordedLog::Take(std::string_view text) {
    const std::scoped_lock lock(m_Mutex);
    const auto holdsText = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(m_Lines, holdsText));
}

std::vector<RecordedLog::Line> RecordedLog::Lines() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Lines;
}

AppTest::AppTest() {
    RenewApp();
}

AppTest::~AppTest() {
    // The App ends first, so that errors logged while it shuts down count too.
    m_App.reset();
    for (const auto& line : m_Log->Lines())
        if (line.severity == Severity::Error)
            ADD_FAILURE() << "Logged: " << line.text;
}

void AppTest::RenewApp() {
    m_App.emplace(AppSetup{.clock = m_Clock, .log = m_Log, .seed = 1});
    App::Get<Assets>().Open(std::filesystem::read_symlink("/proc/self/exe").replace_filename("testdata"));
}

void AppTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_Clock->Advance(FrameClock::kFrameSeconds);
        RunFrame();
    }
}

void AppTest::RunSeconds(double seconds) {
    // Rounds, since a quotient just under a whole number would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / FrameClock::kFrameSeconds)));
}

} // namespace quorin
