#pragma once

#include "ui/root/ScreenNames.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

struct OnSceneNodeFocusedArgs;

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
    FIELDS(m_CircleButtonParents, m_HallUI, m_ESportsUI, m_VipRoomUI, m_MiJiObj, m_BlockMask)

    void OnEnable() override;
    void OnStart() override { UpdateUI(); }
    void OnDisable() override;
    void OnSceneNodeFocused(const OnSceneNodeFocusedArgs& args);

    /// The buttons that every unlocked area has.
    std::vector<Ref<Node>> m_CircleButtonParents;
    std::vector<Ref<Node>> m_HallUI;
    std::vector<Ref<Node>> m_ESportsUI;
    std::vector<Ref<Node>> m_VipRoomUI;
    /// The button for the tips, which belongs to the hall but stands among the shared ones.
    Ref<Node> m_MiJiObj;
    Ref<Node> m_BlockMask;
    GameViewSceneType m_ViewType = GameViewSceneType::Hall;
};

} // namespace quorin
