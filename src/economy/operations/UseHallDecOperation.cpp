/*
 * Looks up the decoration's config row once, refuses the use when there is no row or when a PC's
 * matching desk slot is empty, and otherwise records the decoration as used in the player's hall
 * data.
 */
#include "economy/operations/UseHallDecOperation.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/enums/HallDecExtends.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"

namespace quorin {

UseHallDecOperation::UseHallDecOperation(std::string_view goodsID)
    : m_Config(GameDataManager::HallDecoratCfgs().FindConfig(goodsID)) {}

bool UseHallDecOperation::CheckUse() {
    if (!m_Config)
        return false;
    const HallDecorateTypeEnum slot = m_Config->GetDecType();
    if (!IsPC(slot) || GameDataManager::HallDecorationUserData().GetUsedDecoration(PC2Desk(slot)))
        return true;
    if (showMessage)
        TellPlayer(Format(ToLanguage("Msg_NeedDesk_Format1"), PC_Desk_2_SceneIndex(slot)));
    return false;
}

// Needs a CheckUse that returned true first, since m_Config is null for an unknown id.
void UseHallDecOperation::OnUseSuc() {
    GameDataManager::HallDecorationUserData().UseDecoration(m_Config->ID);
}

void UseHallDecOperation::SaveData() {
    GameDataManager::HallDecorationUserData().SaveData();
}

} // namespace quorin
