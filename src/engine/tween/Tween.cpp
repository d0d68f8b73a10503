/*
 * Forwards the calls on a handle to the timeline it shares with its copies. Setters change the
 * timeline's options in place and return another handle to it, so calls can be chained. An empty
 * handle passes through them without effect. The Sequence methods do the same for members.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/App.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"

namespace quorin {
namespace {

template <typename Change>
Tween ChangeOptions(const std::shared_ptr<Timeline>& timeline, Change change) {
    if (timeline) {
        change(timeline->GetOptions());
    }
    return Tween(timeline);
}

template <typename Change>
Sequence ChangeMembers(const std::shared_ptr<Timeline>& timeline, Change change) {
    // The cast gives null both for an empty handle and for a timeline that is no sequence, and the
    // change is then skipped.
    if (auto* sequence = dynamic_cast<SequenceTimeline*>(timeline.get())) {
        change(*sequence);
    }
    return Sequence(timeline);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.ease = ease; });
}

// ValueTimeline prefers a curve with keys over the stock ease, in whichever order the two were
// set. An empty curve brings the stock ease back.
Tween Tween::SetEase(Curve curve) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return ChangeOptions(m_Timeline, [&](auto& options) {
        // A count of -5 means forever, 0 becomes 1, and 3 stays 3. Seek counts on at least one
        // loop when it picks the last lap.
        options.loops = count < 0 ? kForever : std::max(1, count);
        options.loopMode = mode;
    });
}

Tween Tween::SetRelative() const {
    return ChangeOptions(m_Timeline, [](auto& options) { options.isRelative = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return ChangeOptions(m_Timeline, [&](auto& options) { options.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    if (IsActive()) {
        m_Timeline->SetStatus(Timeline::Status::Paused);
    }
    return *this;
}

Tween Tween::Resume() const {
    // Without this test, Resume would revive a killed or completed tween, or make a member of a
    // sequence count as active on its own.
    if (IsActive()) {
        m_Timeline->SetStatus(Timeline::Status::Playing);
    }
    return *this;
}

// Restart and Complete run callbacks, which may overwrite this very handle: they work on a copy of the
// pointer.
Tween Tween::Restart() const {
    const auto timeline = m_Timeline;
    if (timeline && (timeline->IsActive() || timeline->GetStatus() == Timeline::Status::Completed)) {
        // The runner drops a completed timeline at the end of its update, so it has to be put back
        // or nothing would advance it.
        App::Get<TweenRunner>().Resume(timeline);
        timeline->Restart();
    }
    return Tween(timeline);
}

void Tween::Complete() const {
    if (const auto timeline = m_Timeline; IsActive()) {
        timeline->Complete();
    }
}

// There is no test for being active, so this also ends a member of a sequence, and it bars a
// completed tween from Restart. If a Seek is under way, Epoch turns to -1 and its remaining steps
// are skipped.
void Tween::Kill() const {
    if (m_Timeline) {
        m_Timeline->SetStatus(Timeline::Status::Killed);
    }
}

// False for a paused tween and for a member of a sequence, and also once the target is gone,
// because GetStatus then reports Killed.
bool Tween::IsPlaying() const {
    return m_Timeline && m_Timeline->GetStatus() == Timeline::Status::Playing;
}

bool Tween::IsActive() const {
    return m_Timeline && m_Timeline->IsActive();
}

Sequence Sequence::Append(const Tween& tween) const {
    return ChangeMembers(m_Timeline, [&](auto& sequence) { sequence.Append(tween.m_Timeline); });
}

Sequence Sequence::Join(const Tween& tween) const {
    return ChangeMembers(m_Timeline, [&](auto& sequence) { sequence.Join(tween.m_Timeline); });
}

Sequence Sequence::AppendDelay(float seconds) const {
    return ChangeMembers(m_Timeline, [&](auto& sequence) { sequence.AppendDelay(seconds); });
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    return ChangeMembers(m_Timeline, [&](auto& sequence) { sequence.AppendCallback(std::move(callback)); });
}

} // namespace quorin
