#pragma once

#include "core/base/GameBase.h"
#include "core/text/Durations.h"
#include "engine/base/AssetName.h"
#include "engine/base/Signal.h"

#include <functional>
#include <optional>

namespace quorin {

class CountdownValueBufferTool;
class Text;

/// A label with the time that remains, and things that show only while some does.
class CountdownLabel : public GameBase {
public:
    /// It may capture the screen that the label is a part of.
    using SecondGetter = std::function<float()>;

    /// Heard once each time the time left comes down to nothing, and at the first redraw that finds none,
    /// after the label has redrawn.
    Signal<> onTimeUp;
    /// Heard after every redraw, for what changes with the time left, such as a count that it refills.
    Signal<> onRedraw;

    /// Whether the last redraw found time left.
    bool HasTime() const { return m_HadTime.value_or(false); }

protected:
    CountdownLabel() = default;
    float ReadSeconds() const;
    void ShowSeconds(float remaining);

    SecondGetter secondGetter;
    /// Empty, or a sentence with a place for the time: "{0} to go".
    std::string formatText;
    /// Empty, or what the label reads instead of "00:00".
    std::string zeroText;
    /// The same two as rows of the text tables, looked up at each redraw; they take the place of the texts.
    TextId formatId;
    TextId zeroId;
    /// Whether the last redraw had time to show; unset before the first.
    std::optional<bool> m_HadTime;

private:
    FIELDS(HideWhenNoCD_, ShowWhenNoCD_, CDText_, Clock_, RoundUp_)

    std::vector<Ref<Node>> HideWhenNoCD_;
    /// What the time takes the place of, such as a button's caption.
    std::vector<Ref<Node>> ShowWhenNoCD_;
    Ref<Text> CDText_;
    ClockStyle Clock_ = ClockStyle::MinSecond;
    /// A part of a second left counts as a whole one; otherwise it counts as none.
    bool RoundUp_ = false;
};

/// The countdown label: it shows what its getter returns. It reads the getter once a second and counts on
/// in tenths between reads, also while it is hidden, so it may be among the things that it hides. With
/// `whileShown` it reads the getter every `every` seconds of game time instead (once a second unless told),
/// and only while it is shown: then it must not hide itself, only what is below it.
class UITimerTraceInfo : public CountdownLabel {
public:
    /// `zero`, when not empty, is what the label reads when no time is left.
    void Init(SecondGetter getter, std::string format = {}, std::string zero = {});
    /// The same with the sentence and the words at zero as rows of the text tables, which follow a change of
    /// language.
    void InitById(SecondGetter getter, TextId format, TextId zero = {});
    /// Reads the getter and redraws at once.
    void ForceUpdate();
    /// Leaves the text as it is and redraws no more until the next `Init`.
    void Stop();

private:
    FIELDS_AFTER(CountdownLabel, WhileShown_, Every_, RandomKey_)

    void OnStart() override;
    void OnEnable() override;
    void Begin(SecondGetter getter);
    void StartRecord();
    Routine LookEvery();

    bool WhileShown_ = false;
    float Every_ = 1;
    /// The key of its timers mixes random digits into the label's id, which draws on the game's random
    /// numbers; without, it is a fresh id alone, for a label that takes the place of a countdown that drew
    /// none.
    bool RandomKey_ = true;
    bool m_Stopped = false;
    std::shared_ptr<CountdownValueBufferTool> CDCountDown_;
};

} // namespace quorin
