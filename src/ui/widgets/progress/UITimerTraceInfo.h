#pragma once

#include "core/base/GameBase.h"
#include "engine/base/AssetName.h"

#include <functional>

namespace quorin {

class CountdownValueBufferTool;
class Text;

/// A label with the minutes and seconds that remain, and things that show only while some do.
class CountdownLabel : public GameBase {
public:
    /// It may capture the screen that the label is a part of.
    using SecondGetter = std::function<float()>;

protected:
    CountdownLabel() = default;
    float ReadSeconds() const;
    void ShowSeconds(float remaining);

    SecondGetter secondGetter;
    /// Empty, or a sentence with a place for the time: "{0} to go".
    std::string formatText;

private:
    FIELDS(HideWhenNoCD_, ShowWhenNoCD_, CDText_)

    std::vector<Ref<Node>> HideWhenNoCD_;
    /// What the time takes the place of, such as a button's caption.
    std::vector<Ref<Node>> ShowWhenNoCD_;
    Ref<Text> CDText_;
};

/// The countdown label: it shows what its getter returns. It reads the getter once a second and counts on
/// in tenths between reads, also while it is hidden, so it may be among the things that it hides. With
/// `whileShown` it reads the getter once a second of game time instead, and only while it is shown.
class UITimerTraceInfo : public CountdownLabel {
public:
    void Init(SecondGetter getter, std::string format = {});
    /// Reads the getter and redraws at once.
    void ForceUpdate();

private:
    FIELDS_AFTER(CountdownLabel, WhileShown_)

    void OnStart() override;
    void OnEnable() override;
    void StartRecord();
    Routine LookEverySecond();

    bool WhileShown_ = false;
    std::shared_ptr<CountdownValueBufferTool> CDCountDown_;
};

} // namespace quorin
