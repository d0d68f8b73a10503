/*
 * Switches the HUD's groups of buttons to suit the area that the camera is on. A focused scene
 * node passes its view type to UpdateUI, which stores it, works out which area is both in view and
 * unlocked, and toggles the groups. It then has the HudZonePlace components below the window hide
 * or move their own nodes.
 */
#include "screens/hud/Window_Main.h"

#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "hall/scene/BaseSceneNode.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/views/WindowManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Window_Main)
REGISTER_COMPONENT(HudZonePlace)

void HudZonePlace::Apply(GameViewSceneType zone) {
    Node& node = GetNode();
    // The home is read once, before the first move. Read later, it could be the moved position,
    // and the control would not find its way back.
    if (!m_Home)
        m_Home = node.GetAnchoredPosition();
    node.SetActive(std::ranges::find(m_HiddenIn, zone) == m_HiddenIn.end());
    node.SetAnchoredPosition(std::ranges::find(m_MovedIn, zone) != m_MovedIn.end() ? m_At : *m_Home);
}

Ref<Window_Main> Window_Main::Find() {
    return WindowManager::Instance().GetActive<Window_Main>(WindowName::Window_Main);
}

void Window_Main::ToggleVisible(const std::vector<Ref<Node>>& objects, bool visible) {
    for (const Ref<Node>& object : objects)
        if (object)
            object->SetActive(visible);
}

void Window_Main::UpdateUI(GameViewSceneType viewType) {
    // Stored even for a locked area, so that the unlock events can call UpdateUI without an
    // argument and bring up its buttons while the camera is still there.
    m_ViewType = viewType;
    const bool inHall = viewType == GameViewSceneType::Hall;
    const bool inWing =
        viewType == GameViewSceneType::ESports && GameDataManager::ESportsUserData().GetIsUnlock();
    const bool inVipRoom =
        viewType == GameViewSceneType::VIPRoom && GameDataManager::VipRoomUserData().IsUnlock;

    ToggleVisible(m_HallUI, inHall);
    ToggleVisible(m_MissionUI, inHall || inWing);
    m_MiJiObj->SetActive(inHall);
    ToggleVisible(m_ESportsUI, inWing);
    ToggleVisible(m_VipRoomUI, inVipRoom);
    // In a locked wing or VIP room all three flags are false, so these are hidden along with the
    // area's own buttons.
    ToggleVisible(m_CircleButtonParents, inHall || inWing || inVipRoom);
    // The shared buttons make room for those of the area in view.
    for (const Ref<HudZonePlace>& place : GetNode().GetAllInChildren<HudZonePlace>(Search::All))
        place->Apply(viewType);
}

void Window_Main::ToggleUIMask(bool visible) const {
    m_BlockMask->SetActive(visible);
}

void Window_Main::OnEnable() {
    MEventCentre::AddListener(MEventType::OnSceneNodeFocused, this, &Window_Main::OnSceneNodeFocused);
    for (const MEventType unlock : {MEventType::OnESportsUnlock_NoArgs, MEventType::OnVipRoomUnlock_NoArgs})
        MEventCentre::AddListener(unlock, this, [this] { UpdateUI(); });
}

void Window_Main::OnDisable() {
    MEventCentre::RemoveListener(this);
}

void Window_Main::OnSceneNodeFocused(const OnSceneNodeFocusedArgs& args) {
    UpdateUI(args.sceneNode->ViewType());
}

} // namespace quorin
