#pragma once

#include "ui/root/ScreenNames.h"
#include "ui/views/WindowBase.h"

#include <optional>
#include <vector>

namespace quorin {

struct OnSceneNodeFocusedArgs;

/// Where a control of the HUD stands while the camera is on an area: hidden there, or moved to `at`; in the
/// other areas it stands where its template puts it. `HudZonePlace: {hiddenIn: [ESports]}` or
/// `HudZonePlace: {movedIn: [ESports], at: [46, 123]}`.
class HudZonePlace : public Component {
public:
    void Apply(GameViewSceneType zone);

private:
    FIELDS(m_HiddenIn, m_MovedIn, m_At)

    std::vector<GameViewSceneType> m_HiddenIn;
    std::vector<GameViewSceneType> m_MovedIn;
    Vec2 m_At{0, 0};
    std::optional<Vec2> m_Home;
};

/// The HUD over the cafe. It shows the buttons of whichever area has the camera, once that is unlocked.
class Window_Main : public WindowBase {
public:
    /// Empty until the main view has been opened.
    static Ref<Window_Main> Find();
    static void ToggleVisible(const std::vector<Ref<Node>>& objects, bool visible);

    void UpdateUI(GameViewSceneType viewType);
    void UpdateUI() { UpdateUI(m_ViewType); }
    /// The mask keeps taps from the HUD and from the hall behind it.
    void ToggleUIMask(bool visible) const;
    Node& GetUIMask() const { return *m_BlockMask; }

private:
    FIELDS(m_CircleButtonParents, m_HallUI, m_MissionUI, m_ESportsUI, m_VipRoomUI, m_MiJiObj, m_BlockMask)

    void OnEnable() override;
    void OnStart() override { UpdateUI(); }
    void OnDisable() override;
    void OnSceneNodeFocused(const OnSceneNodeFocusedArgs& args);

    /// The buttons that every unlocked area has.
    std::vector<Ref<Node>> m_CircleButtonParents;
    std::vector<Ref<Node>> m_HallUI;
    /// The cafe's tutorial missions, which lead into the e-sports wing too.
    std::vector<Ref<Node>> m_MissionUI;
    std::vector<Ref<Node>> m_ESportsUI;
    std::vector<Ref<Node>> m_VipRoomUI;
    /// The button for the tips, which belongs to the hall but stands among the shared ones.
    Ref<Node> m_MiJiObj;
    Ref<Node> m_BlockMask;
    GameViewSceneType m_ViewType = GameViewSceneType::Hall;
};

} // namespace quorin
