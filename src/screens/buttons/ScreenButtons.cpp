/*
 * Registers the screen buttons and handles the taps that need more than opening a popup: these
 * open one and then move it to a particular page. The plain buttons take their handler from the
 * `PopupButton` template.
 */
#include "screens/buttons/ScreenButtons.h"

#include "engine/scene/Register.h"
#include "screens/menu/Pop_Menu.h"
#include "ui/pages/BaseSubPage.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Collects)
REGISTER_COMPONENT(FuncButton_GameMiji)
REGISTER_COMPONENT(FuncButton_Mission)
REGISTER_COMPONENT(FuncButton_Settings)
REGISTER_COMPONENT(FuncButton_Menu)
REGISTER_COMPONENT(FuncButton_VipMenu)
REGISTER_COMPONENT(FuncButton_Trophy)

void FuncButton_Menu::OnClickButton() {
    PopManager::Instance().Open<Pop_Menu>(PopName::Pop_Menu)->OpenHallDecPage();
}

void FuncButton_VipMenu::OnClickButton() {
    PopManager::Instance().Open<Pop_Menu>(PopName::Pop_Menu)->OpenVipDecPage();
}

void FuncButton_Trophy::OnClickButton() {
    // Pages count from zero, so this is the second one. If no popup comes back, the page change is
    // skipped.
    constexpr std::size_t kTrophyPage = 1;
    if (const Ref<PopBase> collection = PopManager::Instance().Open(PopName::Pop_Collection))
        collection->GetSubPages().at(kTrophyPage)->Focus();
}

} // namespace quorin
