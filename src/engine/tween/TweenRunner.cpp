/*
 * Advances the playing timelines once per update, then drops those that are no longer active,
 * among them any that have joined a sequence.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/Timeline.h"

namespace quorin {

void TweenRunner::Add(std::shared_ptr<Timeline> timeline) {
    m_Timelines.push_back(std::move(timeline));
}

void TweenRunner::Resume(const std::shared_ptr<Timeline>& timeline) {
    // A timeline listed twice would advance at double speed.
    if (std::ranges::find(m_Timelines, timeline) == m_Timelines.end()) {
        Add(timeline);
    }
}

void TweenRunner::Update(float seconds) {
    // Tweens that a callback makes wait for the next frame.
    const size_t count = m_Timelines.size();
    // Callbacks may add timelines and move the vector's storage, hence the index. The erasing
    // waits until after the loop, so the reference to the current timeline stays valid.
    for (size_t i = 0; i < count; ++i) {
        Timeline& timeline = *m_Timelines[i];
        if (timeline.GetStatus() == Timeline::Status::Playing &&
            !Guarded("a tween", [&] { timeline.Advance(seconds); })) {
            timeline.SetStatus(Timeline::Status::Killed);
        }
    }
    std::erase_if(m_Timelines, [](const auto& timeline) { return !timeline->IsActive(); });
}

std::vector<Tween> TweenRunner::FindActive(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& timeline : m_Timelines) {
        if (timeline->GetTarget() == &target && timeline->IsActive()) {
            found.emplace_back(timeline);
        }
    }
    return found;
}

} // namespace quorin
