/*
 * Two kinds of guide step that differ in what ends them: a click on the lifted button, or the end
 * of a speech. Both finish through SetNext.
 */
#include "guide/manager/SimpleGuidePoints.h"

#include "engine/controls/Button.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(GuidePoint_Click)
REGISTER_COMPONENT(CGuide_Speak)

Routine GuidePoint_Click::OnStartGuide_Loop() {
    // The routine returns at once, and the click listener ends the step later.
    SetHighlight(Button_->GetNode(), true);
    co_return;
}

void GuidePoint_Click::OnEnable() {
    BaseGuidePoint::OnEnable();
    Button_->onClick.Add(this, &GuidePoint_Click::SetNext);
}

void GuidePoint_Click::OnDisable() {
    BaseGuidePoint::OnDisable();
    if (Button_)
        Button_->onClick.Remove(this, &GuidePoint_Click::SetNext);
}

Routine CGuide_Speak::OnStartGuide_Loop() {
    co_await WaitFrame();
    co_await IShowCharacterIfNeed(m_ConfigID);
    SetNext();
}

} // namespace quorin
