/*
 * Ties two interface buttons to their pop-ups: one click opens the hiring screen, the other the
 * manager list, and neither passes on any state or waits for a result.
 */
#include "subbranch/managers/SubbranchShopManagerButtons.h"

#include "engine/scene/Register.h"
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"

namespace quorin {

REGISTER_COMPONENT(FuncButton_Subbranch_FindShopManager)
REGISTER_COMPONENT(FuncButton_Subbranch_ShopManager)

void FuncButton_Subbranch_FindShopManager::OnClickButton() {
    Pop_SubbranchFindShopManager::Open();
}

void FuncButton_Subbranch_ShopManager::OnClickButton() {
    Pop_SubbranchShopManagerInfoList::Open();
}

} // namespace quorin
