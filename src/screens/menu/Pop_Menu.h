#pragma once

#include "ui/popups/PopBase.h"

#include <vector>

namespace quorin {

class MenuPageBase;
class MenuTableBtn;

/// The menu in which the player furnishes the cafe, buys its games and hires its staff.
class Pop_Menu : public PopBase {
public:
    static constexpr int kDecorationsTab = 0;
    static constexpr int kGamesTab = 1;
    static constexpr int kStaffTab = 2;
    // The pages of the decorations tab.
    static constexpr int kHallPage = 0;
    static constexpr int kVipRoomPage = 1;

    // These two choose the page of the next showing. Call them right after asking for the menu.
    void OpenHallDecPage() { isOpenVipDecPage = false; }
    void OpenVipDecPage() { isOpenVipDecPage = true; }

    /// Asking for the same page twice in a row leaves it as the player has it.
    void OpenPage(int index, int subIndex);
    void OnTableClick(int index) { OpenPage(index, 0); }

private:
    FIELDS(m_TableBtns, m_MenuPages)

    void OnInited() override;
    void Opened() override;
    void Closed() override;

    std::vector<Ref<MenuTableBtn>> m_TableBtns;
    /// One for each button, in the same order.
    std::vector<Ref<MenuPageBase>> m_MenuPages;
    int nowIndex = -1;
    int nowSubIndex = 0;
    bool isOpenVipDecPage = false;
};

} // namespace quorin
