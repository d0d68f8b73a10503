/*
 * Turns the staff table into rows of two for the menu's scroll list, and redraws that list when a
 * member is promoted. The rows are built at the first selection and kept, as they hold ids and the
 * cards look up the rest.
 */
#include "screens/staff/SubMenuPageStaff.h"

#include "characters/staff/StaffController.h"
#include "config/people/StaffCfgs.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(SubMenuPageStaff)
REGISTER_COMPONENT(Menu_Page_3_HorizontalList)

namespace {

constexpr std::size_t kStaffPerRow = 2;

} // namespace

void SubMenuPageStaff::OnPageSelected() {
    if (!CfgsList_.empty())
        return;
    ItemDatas ids;
    for (const StaffCfg& row : GameDataManager::StaffCfgs().DesList())
        ids.emplace_back(row.ID);
    // Seven members make four rows, the last with one id, which the blank below brings to two. An
    // empty table makes no rows, hence the test before `back()`.
    CfgsList_ = ToRows(ids, kStaffPerRow);
    // An empty slot, which the card shows hidden, rounds off the last row.
    if (!CfgsList_.empty() && CfgsList_.back().size() < kStaffPerRow)
        CfgsList_.back().emplace_back();
}

void SubMenuPageStaff::OnEnable() {
    MenuListPage::OnEnable();
    StaffController::Instance().onStaffLevelUp.Add(this, &SubMenuPageStaff::OnStaffLevelUp);
}

void SubMenuPageStaff::OnDisable() {
    StaffController::Instance().onStaffLevelUp.RemoveAllOf(this);
}

void SubMenuPageStaff::OnStaffLevelUp(const std::string&) {
    m_ScrollView->Refresh();
}

} // namespace quorin
