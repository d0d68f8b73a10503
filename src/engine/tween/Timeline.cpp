/*
 * Turns a time into visible state. Advance adds frame time to the clock and calls Seek, which
 * splits the time into a lap and a place within it and passes that place to the subclass's
 * ShowCycle. A sequence's ShowCycle in turn calls Seek on its members, each with the time since
 * its own start. Callbacks may kill, restart or complete a timeline in the middle of this, so Seek
 * compares Epoch before each further step.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/Saturate.h"

namespace quorin {
namespace {

/// Sums of frame times fall a hair short of round figures, which would cost a tween one more frame.
constexpr float kTimeSlack = 1e-4f;

} // namespace

float Timeline::TotalSeconds() const {
    if (m_Options.loops == Tween::kForever) {
        return std::numeric_limits<float>::infinity();
    }
    return m_Options.delay + CycleSeconds() * static_cast<float>(m_Options.loops);
}

void Timeline::Advance(float seconds) {
    m_Elapsed += seconds;
    // An endless tween sheds whole round trips, or its clock would lose precision over the hours.
    const float roundTrip = 2 * CycleSeconds();
    // Clock and lap number drop by the same two laps, so Seek sees no change of lap, and an even
    // count keeps a yoyo on the same leg.
    if (m_Options.loops == Tween::kForever && m_Cycle >= 2) {
        m_Elapsed -= roundTrip;
        m_Cycle -= 2;
    }
    Seek(m_Elapsed);
}

void Timeline::Complete() {
    ++m_Epoch;
    // An endless timeline has an infinite total, which Seek could never reach.
    if (m_Options.loops == Tween::kForever) {
        m_Status = Status::Completed;
        TakeBack();
    } else {
        Seek(TotalSeconds());
    }
}

void Timeline::Restart() {
    ++m_Epoch;
    m_Status = Status::Playing;
    m_Elapsed = 0;
    TakeBack();
}

void Timeline::TakeBack() {
    m_IsAtEnd = false;
    m_Cycle = 0;
    // A timeline still in its delay has nothing to undo. Calling ShowCycle for it would use up the
    // starter and read the start value too early.
    if (std::exchange(m_HasBegun, false)) {
        ShowCycle(kNotBegun);
    }
}

// Finishes the old lap before another is shown, so a long frame does not skip its last state. In
// Restart mode the lap is then undone, which lets the members of a sequence begin again. A yoyo
// leg stays, as the next one sets out from there.
void Timeline::LeaveCycle(bool forwards) {
    const int epoch = Epoch();
    if (forwards) {
        ShowCycle(IsReturnLeg(m_Cycle) ? 0 : CycleSeconds());
    }
    if (m_Options.loopMode == LoopMode::Restart && Epoch() == epoch) {
        ShowCycle(kNotBegun);
    }
}

void Timeline::Seek(float time) {
    const bool reachesEnd = time >= 0 && time + kTimeSlack >= TotalSeconds();
    // Without the second test, a further seek past the end would run onComplete again.
    if (GetStatus() == Status::Killed || (reachesEnd && m_IsAtEnd)) {
        return;
    }
    const float played = time - m_Options.delay;
    if (played < 0 && !reachesEnd) {
        TakeBack();
        return;
    }

    const float length = CycleSeconds();
    // With a delay of 0.5, laps of 1 second and a time of 2.75, 2.25 seconds are played: lap 2,
    // 0.25 into it. At the very end the division would give one lap too many, so the last lap is
    // shown at full length instead.
    const int lapsRun = length > 0 ? SaturatingCast<int>(played / length) : 0;
    const int cycle = reachesEnd ? m_Options.loops - 1 : lapsRun;
    const float within =
        reachesEnd ? length : std::clamp(played - static_cast<float>(cycle) * length, 0.0f, length);

    // Any step may run game code that takes this tween over.
    const int epoch = Epoch();
    const auto isUndisturbed = [&] { return Epoch() == epoch; };
    if (!std::exchange(m_HasBegun, true)) {
        m_Options.onStart();
    }
    if (isUndisturbed() && cycle != m_Cycle) {
        LeaveCycle(cycle > m_Cycle);
    }
    if (isUndisturbed()) {
        m_Cycle = cycle;
        ShowCycle(IsReturnLeg(cycle) ? length - within : within);
    }
    if (isUndisturbed()) {
        m_IsAtEnd = reachesEnd;
        // A member of a sequence is not active and keeps its InSequence status, since its owner
        // may still seek it back.
        if (reachesEnd && IsActive()) {
            m_Status = Status::Completed;
        }
        m_Options.onUpdate();
    }
    if (isUndisturbed() && reachesEnd) {
        m_Options.onComplete();
    }
}

ValueTimeline::ValueTimeline(Object& target, float seconds, Starter starter)
    : Timeline(target), m_Seconds(std::max(0.0f, seconds)), m_Starter(std::move(starter)) {}

void ValueTimeline::ShowCycle(float time) {
    const Options& options = GetOptions();
    // The starter is cleared as it runs, so a restart reuses the writer and its start value. A
    // null starter leaves no writer, and time merely passes.
    if (m_Starter) {
        m_Writer = std::exchange(m_Starter, nullptr)(options.isRelative);
    }
    if (m_Writer) {
        // A length of zero never reaches the division: time 0 already counts as progress 1.
        const float progress = time < 0 ? 0 : (time < m_Seconds ? time / m_Seconds : 1);
        m_Writer(options.curve.IsEmpty() ? ApplyEase(options.ease, progress)
                                         : options.curve.Evaluate(progress));
    }
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> member) {
    m_JoinTime = m_Seconds;
    Join(std::move(member));
}

void SequenceTimeline::Join(std::shared_ptr<Timeline> member) {
    if (!member || !member->IsActive()) {
        return;
    }
    // This status makes the runner drop the member, which from now on moves through the sequence
    // alone. Its total is read once, on the next line, so its delay and loops have to be set
    // beforehand.
    member->SetStatus(Status::InSequence);
    m_Seconds = std::max(m_Seconds, m_JoinTime + member->TotalSeconds());
    m_Members.push_back({std::move(member), m_JoinTime});
}

void SequenceTimeline::AppendDelay(float seconds) {
    // After 2 seconds of members, a delay of 1 makes the length 3: a following Append starts at 3,
    // but a following Join at 2.
    m_JoinTime = m_Seconds;
    m_Seconds += std::max(0.0f, seconds);
}

void SequenceTimeline::AppendCallback(Callback<> callback) {
    if (Object* target = GetTarget()) {
        auto instant = std::make_shared<ValueTimeline>(*target, 0.0f, nullptr);
        instant->GetOptions().onComplete = std::move(callback);
        Append(std::move(instant));
    }
}

void SequenceTimeline::ShowCycle(float time) {
    // Members may share a value, so they are undone in the opposite order to that in which they were done.
    const bool forwards = time >= 0 && time >= m_ShownTime;
    m_ShownTime = time;
    const int epoch = Epoch();
    const size_t count = m_Members.size();
    for (size_t i = 0; i < count && Epoch() == epoch; ++i) {
        // The copy keeps the member valid while Seek runs callbacks, which may append to the
        // vector and move its storage.
        const Member member = m_Members[forwards ? i : count - 1 - i];
        member.timeline->Seek(time - member.start);
    }
}

} // namespace quorin
