#include "screens/menu/Pop_Menu.h"

#include "engine/scene/Register.h"
#include "screens/hud/HudCounters.h"
#include "screens/menu/MenuHints.h"
#include "screens/menu/MenuTabs.h"

#include <utility>

namespace quorin {

namespace {

/// The player should see what he can afford.
void LiftCountersAboveMenu(bool lifted) {
    FuncButton_Gold::SetFloatTop(lifted);
    FuncButton_VIP::SetFloatTop(lifted);
}

} // namespace

REGISTER_COMPONENT(Pop_Menu)

void Pop_Menu::OpenPage(int index, int subIndex) {
    if (index == nowIndex && subIndex == nowSubIndex)
        return;
    nowIndex = index;
    nowSubIndex = subIndex;
    SwitchMenuTab(m_TableBtns, m_MenuPages, index, subIndex);
}

void Pop_Menu::OnInited() {
    for (const Ref<MenuTableBtn>& tab : m_TableBtns)
        tab->OnClick = {this, &Pop_Menu::OnTableClick};
    // What the player turns to counts as the page shown. Else the hall's button, which asks for the hall,
    // would find the VIP room that he had turned to and leave it up.
    for (const Ref<MenuPageBase>& page : m_MenuPages)
        if (const Ref<SubMenuPage_1> decorations = page->GetNode().Get<SubMenuPage_1>())
            decorations->onSubPageChosen = {this, [this](int subIndex) {
                                                if (nowIndex == kDecorationsTab)
                                                    nowSubIndex = subIndex;
                                            }};
}

void Pop_Menu::Opened() {
    LiftCountersAboveMenu(true);
    const bool wantsVipRoom = std::exchange(isOpenVipDecPage, false);
    if (FindHintedGame())
        OpenPage(kGamesTab, 0);
    else
        OpenPage(kDecorationsTab, wantsVipRoom ? kVipRoomPage : kHallPage);
}

void Pop_Menu::Closed() {
    LiftCountersAboveMenu(false);
}

} // namespace quorin
