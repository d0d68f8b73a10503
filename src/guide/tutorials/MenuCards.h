#pragma once

#include "screens/menu/HallDecElement.h"
#include "ui/popups/PopManager.h"

namespace quorin {

/// A decoration's card, if the menu is open and has it in view.
inline Ref<MenuItemHallDec> FindMenuCard(std::string_view itemID) {
    const Ref<PopBase> menu = PopManager::Instance().GetActive(PopName::Pop_Menu);
    if (!menu || !menu->IsOpening())
        return {};
    for (const Ref<MenuItemHallDec>& card : menu->GetNode().GetAllInChildren<MenuItemHallDec>())
        if (card->GetElement().GetReadID() == itemID)
            return card;
    return {};
}

} // namespace quorin
