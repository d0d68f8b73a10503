#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace quorin {

/// What a `Tween` handle points to: delay, loops and callbacks around one cycle that a subclass knows how to
/// show.
///
/// Everything is a function of the time passed to `Seek`, which may also go backwards. That is all a sequence
/// needs to loop, yoyo or complete its members.
class Timeline {
public:
    enum class Status { Playing, Paused, Completed, Killed, InSequence };

    struct Options {
        Ease ease = Ease::OutQuad;
        Curve curve;
        float delay = 0;
        int loops = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool isRelative = false;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    explicit Timeline(Object& target) : m_Target(&target) {}
    virtual ~Timeline() = default;

    Options& GetOptions() { return m_Options; }
    Status GetStatus() const { return m_Target ? m_Status : Status::Killed; }
    void SetStatus(Status status) { m_Status = status; }
    bool IsActive() const { return GetStatus() == Status::Playing || GetStatus() == Status::Paused; }
    Object* GetTarget() const { return m_Target.Get(); }
    /// With delay and loops; infinite for an endless tween.
    float TotalSeconds() const;

    void Advance(float seconds);
    void Complete();
    void Restart();
    /// Shows the state at `time` and runs the callbacks on the way there. A negative time means "not begun".
    void Seek(float time);

protected:
    virtual float CycleSeconds() const = 0;
    /// `time` is within the cycle, or negative to take back all that the cycle has done.
    virtual void ShowCycle(float time) = 0;

    /// Changes when a callback kills, restarts or completes this timeline: whoever was seeking it has to let
    /// go.
    int Epoch() const { return GetStatus() == Status::Killed ? -1 : m_Epoch; }

    static constexpr float kNotBegun = -1;

private:
    bool IsReturnLeg(int cycle) const { return m_Options.loopMode == LoopMode::Yoyo && cycle % 2 == 1; }
    void TakeBack();
    void LeaveCycle(bool forwards);

    Ref<Object> m_Target;
    Options m_Options;
    Status m_Status = Status::Playing;
    float m_Elapsed = 0;
    int m_Cycle = 0;
    int m_Epoch = 0;
    bool m_HasBegun = false;
    bool m_IsAtEnd = false;
};

/// Eases one value.
class ValueTimeline final : public Timeline {
public:
    using Writer = std::function<void(float easedProgress)>;
    /// Runs once, when the delay is over: reads the start value and returns the writer. Neither function is
    /// called after the target has died, so both may capture it by reference.
    using Starter = std::function<Writer(bool isRelative)>;

    ValueTimeline(Object& target, float seconds, Starter starter);

private:
    float CycleSeconds() const override { return m_Seconds; }
    void ShowCycle(float time) override;

    float m_Seconds;
    Starter m_Starter;
    Writer m_Writer;
};

class SequenceTimeline final : public Timeline {
public:
    using Timeline::Timeline;

    void Append(std::shared_ptr<Timeline> member);
    void Join(std::shared_ptr<Timeline> member);
    void AppendDelay(float seconds);
    void AppendCallback(Callback<> callback);

private:
    struct Member {
        std::shared_ptr<Timeline> timeline;
        float start = 0;
    };

    float CycleSeconds() const override { return m_Seconds; }
    void ShowCycle(float time) override;

    std::vector<Member> m_Members;
    float m_Seconds = 0;
    float m_JoinTime = 0;
    float m_ShownTime = kNotBegun;
};

} // namespace quorin
