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

/// Runs while it is hidden too, so it may be among the things that it hides.
class UITimerTraceInfo : public CountdownLabel {
public:
    void Init(SecondGetter getter, std::string format = {});
    void ForceUpdate();

private:
    void OnStart() override { StartRecord(); }
    void StartRecord();

    std::shared_ptr<CountdownValueBufferTool> CDCountDown_;
};

/// Looks once a second, and only while it is shown.
class UITimerTraceInfo2 : public CountdownLabel {
public:
    void Init(SecondGetter getter, std::string format = {});

private:
    void OnEnable() override { StartRoutine(CountDown()); }
    Routine CountDown();
};

} // namespace quorin
