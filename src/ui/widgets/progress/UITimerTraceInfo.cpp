#include "ui/widgets/progress/UITimerTraceInfo.h"

#include "core/nodes/NodeEdits.h"
#include "core/timers/CountdownValueBufferTool.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "ui/widgets/small/HashKey.h"

#include <cmath>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(CountdownLabel)
REGISTER_COMPONENT(UITimerTraceInfo)

float CountdownLabel::ReadSeconds() const {
    return IsAlive() && secondGetter ? secondGetter() : 0;
}

void CountdownLabel::ShowSeconds(float remaining) {
    const int seconds = std::max(0, SaturatingCast<int>(RoundUp_ ? std::ceil(remaining) : remaining));
    const bool hasTime = seconds > 0;
    ToggleVisible(HideWhenNoCD_, hasTime);
    ToggleVisible(ShowWhenNoCD_, !hasTime);
    const std::string time = ToText(seconds, Clock_);
    if (!hasTime && !zeroText.empty())
        CDText_->SetText(zeroText);
    else
        CDText_->SetText(formatText.empty() ? time : Format(formatText, time));
    if (std::exchange(m_HadTime, hasTime).value_or(false) && !hasTime)
        onTimeUp();
}

void UITimerTraceInfo::Init(SecondGetter getter, std::string format, std::string zero) {
    secondGetter = std::move(getter);
    formatText = std::move(format);
    zeroText = std::move(zero);
    m_HadTime.reset();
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
        StartRoutine(LookEvery());
}

void UITimerTraceInfo::StartRecord() {
    if (CDCountDown_ || WhileShown_)
        return;
    CDCountDown_ = CountdownValueBufferTool::Create(
        HashKey::Create(this), [this] { return ReadSeconds(); },
        {this, [this](CountdownValueBufferTool& tool) { ShowSeconds(tool.GetValue()); }});
}

Routine UITimerTraceInfo::LookEvery() {
    while (true) {
        ShowSeconds(ReadSeconds());
        co_await WaitSeconds(Every_);
    }
}

} // namespace quorin
