/*
 * Shows one entry at a time for that entry's own display time, and goes back to the first after
 * the last.
 */
#include "ui/widgets/text/LoopText.h"

#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

namespace quorin {

REGISTER_COMPONENT(LoopText)

void LoopText::OnEnable() {
    if (!TextComponent)
        TextComponent = GetNode().Get<Text>();
    // The index is kept, so a label that is enabled again goes on with the same entry for its full
    // time.
    _timer = 0;
    if (!Settings.empty())
        ShowCurrent();
}

void LoopText::OnUpdate() {
    if (Settings.empty())
        return;
    _timer += App::Get<FrameClock>().DeltaTime();
    if (_timer < Settings[displayIndex].displayTime)
        return;
    // Time beyond the entry's share is dropped, and one update moves on by at most one entry.
    _timer = 0;
    displayIndex = (displayIndex + 1) % Settings.size();
    ShowCurrent();
}

void LoopText::ShowCurrent() {
    TextComponent->SetTextId(TextId(Settings[displayIndex].text));
}

} // namespace quorin
