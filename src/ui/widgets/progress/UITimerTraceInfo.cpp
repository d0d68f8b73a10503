#include "ui/widgets/progress/UITimerTraceInfo.h"

#include "core/nodes/NodeEdits.h"
#include "core/text/Durations.h"
#include "core/timers/CountdownValueBufferTool.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "ui/widgets/small/HashKey.h"

namespace quorin {

REGISTER_COMPONENT(CountdownLabel)
REGISTER_COMPONENT(UITimerTraceInfo)

float CountdownLabel::ReadSeconds() const {
    return IsAlive() && secondGetter ? secondGetter() : 0;
}

void CountdownLabel::ShowSeconds(float remaining) {
    const int seconds = std::max(0, SaturatingCast<int>(remaining));
    ToggleVisible(HideWhenNoCD_, seconds > 0);
    ToggleVisible(ShowWhenNoCD_, seconds <= 0);
    const std::string time = ToMinSecond(seconds);
    CDText_->SetText(formatText.empty() ? time : Format(formatText, time));
}

void UITimerTraceInfo::Init(SecondGetter getter, std::string format) {
    secondGetter = std::move(getter);
    formatText = std::move(format);
    StartRecord();
    ForceUpdate();
}

void UITimerTraceInfo::ForceUpdate() {
    if (CDCountDown_)
        CDCountDown_->ForceUpdate();
    else if (WhileShown_)
        ShowSeconds(ReadSeconds());
}

void UITimerTraceInfo::OnStart() {
    StartRecord();
}

void UITimerTraceInfo::OnEnable() {
    if (WhileShown_)
        StartRoutine(LookEverySecond());
}

void UITimerTraceInfo::StartRecord() {
    if (CDCountDown_ || WhileShown_)
        return;
    CDCountDown_ = CountdownValueBufferTool::Create(
        HashKey::Create(this), [this] { return ReadSeconds(); },
        {this, [this](CountdownValueBufferTool& tool) { ShowSeconds(tool.GetValue()); }});
}

Routine UITimerTraceInfo::LookEverySecond() {
    while (true) {
        ShowSeconds(ReadSeconds());
        co_await WaitSeconds(1);
    }
}

} // namespace quorin
