/*
 * Passes the choice made by either button to OnSelectCallBack, then closes the popup.
 */
#include "platform/account/Pop_CheckCloudData.h"

#include "engine/scene/Register.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_CheckCloudData)
REGISTER_ACTION(Pop_CheckCloudData, Btn_NewGame)
REGISTER_ACTION(Pop_CheckCloudData, Btn_GetCloudData)

Ref<Pop_CheckCloudData> Pop_CheckCloudData::Open() {
    return PopManager::Instance().Open<Pop_CheckCloudData>(PopName::Pop_CheckCloudData);
}

void Pop_CheckCloudData::Choose(Choice choice) {
    // Called before Close, so the handler runs before the popup begins to close.
    OnSelectCallBack(choice);
    Close();
}

} // namespace quorin
