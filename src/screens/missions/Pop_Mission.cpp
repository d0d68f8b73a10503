#include "screens/missions/Pop_Mission.h"

#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"
#include "screens/hud/HudCounters.h"
#include "ui/pages/BaseSubPage.h"

namespace quorin {

REGISTER_COMPONENT(Pop_Mission)
REGISTER_ACTION(Pop_Mission, SetSelectExpatriatePage)

void Pop_Mission::SetSelectExpatriatePage() {
    for (const Ref<BaseSubPage>& page : GetSubPages()) {
        if (Toggle& tab = page->GetPageToggle(); tab.GetNode().GetName() == "Tag_3")
            tab.SetOn(true);
    }
}

void Pop_Mission::SetCountersFloatTop(bool isTop) {
    FuncButton_Gold::SetFloatTop(isTop);
    FuncButton_VIP::SetFloatTop(isTop);
}

} // namespace quorin
