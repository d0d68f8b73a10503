#pragma once

#include "core/events/MEventCentre.h"
#include "economy/CenterMessages.h"
#include "engine/storage/DataFolder.h"
#include "save/ProgressAnalytics.h"
#include "support/AppTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// Keeps what the game shows in the middle of the screen.
struct RecordedMessages final : CenterMessages {
    void ShowMessageCenter(const std::string& text) override { shown.push_back(text); }

    std::vector<std::string> shown;
};

/// Keeps what the saves report: an event's value, or "start ID" and "complete ID" of a mission.
struct RecordedProgress final : ProgressAnalytics {
    void OnEvent(const std::string&, const std::string&, const std::string& value) override {
        reports.push_back(value);
    }
    void OnMission_SideQuest_Start(const std::string& id, int) override { missions.push_back("start " + id); }
    void OnMission_SideQuest_Complete(const std::string& id, int) override {
        missions.push_back("complete " + id);
    }

    std::vector<std::string> reports;
    std::vector<std::string> missions;
};

/// A new game without a scene: the shipped tables in English, the records, the save thread and trusted
/// time, with the game announced as initialised.
class SavedGameTest : public AppTest {
protected:
    enum class Time { Trusted, NotYetAgreed };

    SavedGameTest();
    ~SavedGameTest() override;

    /// Ends the App, which writes what is pending.
    void Quit();
    /// Starts on the same data folder. Preferences do not carry over.
    void Launch(Time time = Time::Trusted);
    /// Quits, and starts again so many seconds later.
    void Away(double seconds, Time time = Time::Trusted);
    void AgreeOnTime();
    /// Moves the clock on without running a frame.
    void Skip(double seconds) { m_Clock->Advance(seconds); }
    std::int64_t Now() const { return m_Clock->UnixSeconds(); }

    /// A list that receives the records of an event for as long as this App lasts.
    template <class Record>
    std::shared_ptr<std::vector<Record>> Hear(MEventType type) {
        auto heard = std::make_shared<std::vector<Record>>();
        MEventCentre::AddListener<Record>(
            type,
            Callback<const Record&>::Unowned([heard](const Record& record) { heard->push_back(record); }));
        return heard;
    }

    DataFolder m_Folder;
    std::shared_ptr<RecordedMessages> m_Messages = std::make_shared<RecordedMessages>();
    std::shared_ptr<RecordedProgress> m_Progress = std::make_shared<RecordedProgress>();
};

} // namespace quorin
