/*
 * Steps a countdown observer by hand and collects its callbacks in one string, which checks their
 * order and number together.
 */
#include "characters/services/ModelCountdownObserver.h"

#include "engine/scene/Node.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using ModelCountdownObserverTest = AppTest;

TEST_F(ModelCountdownObserverTest, ReportsChangesThenCompletionsAndSavesOnce) {
    Node& owner = Node::Create("Owner");
    std::int64_t remaining = 2;
    std::string heard;
    ModelCountdownObserver<std::string> watcher;
    watcher.Init([](const std::string& id) { return id; }, [&](const std::string&) { return remaining; },
                 [](const std::string&) { return 9; }, [&](const std::string&) { return remaining == 0; },
                 {owner, [&] { heard += "saved"; }});
    watcher.onUpdateCountdown.Add(owner, [&](const ModelCountdownInfo& info) {
        heard += Format("{0}={1} ", info.dataID, info.nowTimeRemain);
    });
    watcher.onComplete.Add(owner, [&](const std::string& id) { heard += id + "! "; });
    // The repeated a must not be watched twice, or its changes would be heard twice.
    for (const char* id : {"a", "b", "a"})
        watcher.Add(id);

    // The second 2 is no change and stays silent. The first 0 reports, completes and saves, and
    // the second 0 finds nothing left to tell.
    for (const int seconds : {2, 2, 0, 0}) {
        remaining = seconds;
        watcher.UpdateTimesState();
    }
    EXPECT_EQ(heard, "a=2 b=2 a=0 b=0 a! b! saved");
}

} // namespace
} // namespace quorin
