/*
 * Runs an act as a routine; IsPlaying lets only the first of an early Finish and Perform's own end
 * call onComplete.
 */
#include "platform/story/StoryAct.h"

#include "engine/scene/Node.h"

namespace quorin {

void StoryAct::Play() {
    if (std::exchange(IsPlaying, true))
        return;
    GetNode().SetActive(true);
    StartRoutine(PerformAndFinish());
}

void StoryAct::Finish() {
    if (!std::exchange(IsPlaying, false))
        return;
    GetNode().SetActive(false);
    onComplete();
}

Routine StoryAct::PerformAndFinish() {
    co_await Perform();
    Finish();
}

} // namespace quorin
