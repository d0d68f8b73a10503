#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace quorin {

class Image;

/// A tab of the menu, or of one of its pages.
class MenuTableBtn : public Component {
public:
    int GetIndex() const { return m_Index; }
    /// What a tap does.
    void Btn_OnClick();
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }

    Callback<int> OnClick;

private:
    FIELDS(m_Index, m_OnImg, m_OffImg)

    void SetSelected(bool selected);

    int m_Index = 0;
    Ref<Image> m_OnImg;
    OptionalRef<Image> m_OffImg;
};

/// What a tab shows.
class MenuPageBase : public Component {
public:
    virtual void Open(int subIndex);
    virtual void Close();
    bool IsOpen() const { return isOpen; }

private:
    bool isOpen = false;
};

/// Selects the tab of that index and opens its page, and closes all the others.
void SwitchMenuTab(const std::vector<Ref<MenuTableBtn>>& tabs, const std::vector<Ref<MenuPageBase>>& pages,
                   int index, int subIndex);

/// The decorations tab, which has tabs of its own: the hall and the VIP room.
class SubMenuPage_1 : public MenuPageBase {
public:
    void Open(int subIndex) override;
    void OnTableClick(int index);

    /// Hears which page the player has chosen, also by its own tab.
    Callback<int> onSubPageChosen;

private:
    FIELDS(m_TableBtns, m_MenuPages)

    void OnBuilt() override;

    std::vector<Ref<MenuTableBtn>> m_TableBtns;
    std::vector<Ref<MenuPageBase>> m_MenuPages;
};

} // namespace quorin
