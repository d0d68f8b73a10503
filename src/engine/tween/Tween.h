#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/tween/Ease.h"

namespace quorin {

class Timeline;

enum class LoopMode { Restart, Yoyo };

/// A handle to a running change of some value; engine/tween/Tweens.h makes them.
///
///     m_Pulse = Tweens::Scale(node, 1.1f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever,
///     LoopMode::Yoyo); co_await Tweens::Fade(*Group_, 0, 1);
///
/// Copies name the same tween, and dropping them does not stop it. Every call is safe on an empty or ended
/// handle and from the tween's own callbacks. A tween takes its first step in the next tween phase, reads its
/// start value when its delay is over, and dies silently with its target.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    /// The default is `Ease::OutQuad`. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Each leg of a yoyo counts as one loop.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;

    /// Each of these replaces the callback that was set before.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    Tween Pause() const;
    Tween Resume() const;
    /// Plays again from the same start value, delay included. Works after completion, but not after `Kill`.
    Tween Restart() const;
    /// Jumps to the end and runs the completion callback. An endless tween goes back to its start and stops.
    void Complete() const;
    /// Stops where it is, for good, without the completion callback.
    void Kill() const;

    bool IsPlaying() const;
    /// Playing or paused.
    bool IsActive() const;
    /// Completed, killed or empty: what a routine waits for with `co_await`.
    bool IsDone() const { return !IsActive(); }

private:
    friend class Sequence;

    std::shared_ptr<Timeline> m_Timeline;
};

/// Tweens in a row or side by side. A tween that is added belongs to the sequence and is controlled through
/// it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts `tween` when everything added so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts `tween` together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendDelay(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
};

} // namespace quorin
