/*
 * Redraws a label from a getter of seconds, driven either by a countdown tool or, with
 * `WhileShown_`, by a routine. Both end in `ShowSeconds`, which swaps the nodes, writes the text
 * and then tells the listeners. `Init` and `InitById` set the wording before `Begin` starts the
 * redraws.
 */
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include "core/language/ToLanguage.h"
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
    // With 0.4 seconds left, rounding up shows 1; otherwise the time counts as up. Negative time
    // counts as 0.
    const int seconds = std::max(0, SaturatingCast<int>(RoundUp_ ? std::ceil(remaining) : remaining));
    const bool hasTime = seconds > 0;
    ToggleVisible(HideWhenNoCD_, hasTime);
    ToggleVisible(ShowWhenNoCD_, !hasTime);
    if (!hasTime && !zeroId.IsEmpty()) {
        CDText_->SetTextId(zeroId);
    } else if (!hasTime && !zeroText.empty()) {
        CDText_->SetText(zeroText);
    } else {
        const std::string format = formatId.IsEmpty() ? formatText : ToLanguage(formatId.name);
        const std::string time = ToText(seconds, Clock_);
        CDText_->SetText(format.empty() ? time : Format(format, time));
    }
    // An unset state counts as having had time, so a first redraw at zero also tells `onTimeUp`.
    // The new state is stored before the listeners run.
    if (std::exchange(m_HadTime, hasTime).value_or(true) && !hasTime)
        onTimeUp();
    onRedraw();
}

void UITimerTraceInfo::Init(SecondGetter getter, std::string format, std::string zero) {
    formatText = std::move(format);
    zeroText = std::move(zero);
    formatId = {};
    zeroId = {};
    Begin(std::move(getter));
}

void UITimerTraceInfo::InitById(SecondGetter getter, TextId format, TextId zero) {
    formatText.clear();
    zeroText.clear();
    formatId = std::move(format);
    zeroId = std::move(zero);
    Begin(std::move(getter));
}

void UITimerTraceInfo::Begin(SecondGetter getter) {
    secondGetter = std::move(getter);
    // Forgets the last countdown, so that one already at zero is announced anew. A tool that still
    // runs is kept, and reads the new getter through `ReadSeconds`.
    m_HadTime.reset();
    m_Stopped = false;
    StartRecord();
    ForceUpdate();
}

void UITimerTraceInfo::ForceUpdate() {
    if (m_Stopped)
        return;
    if (CDCountDown_)
        CDCountDown_->ForceUpdate();
    else if (WhileShown_)
        ShowSeconds(ReadSeconds());
}

void UITimerTraceInfo::Stop() {
    m_Stopped = true;
    m_HadTime.reset();
    // The member is emptied before the tool is destroyed, so a late redraw from it no longer
    // matches and is dropped.
    if (const auto countdown = std::exchange(CDCountDown_, nullptr))
        countdown->Destroy();
}

void UITimerTraceInfo::OnStart() {
    StartRecord();
}

void UITimerTraceInfo::OnEnable() {
    if (WhileShown_)
        StartRoutine(LookEvery());
}

void UITimerTraceInfo::StartRecord() {
    if (CDCountDown_ || WhileShown_ || m_Stopped)
        return;
    // A redraw that finds the time up may stop the label: a tool that is no longer its own redraws nothing.
    const auto countdown = CountdownValueBufferTool::Create(
        RandomKey_ ? HashKey::Create(this) : std::string(), [this] { return ReadSeconds(); },
        {this,
         [this](CountdownValueBufferTool& tool) {
             if (&tool == CDCountDown_.get())
                 ShowSeconds(tool.GetValue());
         }},
        1, false);
    // Stored before the first update, or the check above would drop that redraw. The local pointer
    // still holds the tool if a listener calls `Stop` meanwhile.
    CDCountDown_ = countdown;
    countdown->StartRecord();
    countdown->ForceUpdate();
}

Routine UITimerTraceInfo::LookEvery() {
    while (true) {
        // While stopped the loop only skips the redraw, so the next `Init` needs no new routine.
        if (!m_Stopped)
            ShowSeconds(ReadSeconds());
        co_await WaitSeconds(Every_);
    }
}

} // namespace quorin
