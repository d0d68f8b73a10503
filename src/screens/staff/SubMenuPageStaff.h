#pragma once

#include "screens/menu/MenuListPages.h"
#include "ui/pages/ScrollViewRows.h"

namespace quorin {

/// The staff, two to a row in the order of their table.
class SubMenuPageStaff : public MenuListPage {
private:
    void OnPageSelected() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStaffLevelUp(const std::string& id);
};

/// A row of two staff cards.
class Menu_Page_3_HorizontalList : public ScrollViewSubGroup {};

} // namespace quorin
