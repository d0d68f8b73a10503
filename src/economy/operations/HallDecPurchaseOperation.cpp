/*
 * Sells or gives away a hall decoration. The config row found in the constructor supplies
 * conditions and price, and the grant records the decoration, saves it and raises the VIP room's
 * play limit by the decoration's effect.
 */
#include "economy/operations/HallDecPurchaseOperation.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/rules/AffectHelper.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"

namespace quorin {

// The row is looked up with the member, because the parameter has been moved from by then. This
// relies on m_GoodsID being declared before m_Config.
HallDecPurchaseOperation::HallDecPurchaseOperation(std::string goodsID)
    : m_GoodsID(std::move(goodsID)), m_Config(GameDataManager::HallDecoratCfgs().FindConfig(m_GoodsID)) {}

std::vector<DefaultConditioin> HallDecPurchaseOperation::GetPurchaseCondition() const {
    if (!m_Config)
        return {};
    // The shop's reveal conditions come before the unlock ones, and both must hold to buy.
    auto conditions = ToConditions(m_Config->Finds);
    for (const CfgCondition& unlock : m_Config->Unlocks)
        conditions.emplace_back(unlock);
    return conditions;
}

std::vector<DefaultConsume> HallDecPurchaseOperation::GetPurchaseConsume() const {
    return m_Config ? ToConsumes(m_Config->BuyConsumes) : std::vector<DefaultConsume>();
}

bool HallDecPurchaseOperation::IsMeetFindCondition(bool tellPlayer) const {
    // An unknown decoration is never revealed, whereas an empty condition list alone would pass.
    return m_Config && IsMeetCondition(ToConditions(m_Config->Finds), tellPlayer);
}

bool HallDecPurchaseOperation::IsMeetUnlockCondition(bool tellPlayer) const {
    return m_Config && IsMeetCondition(ToConditions(m_Config->Unlocks), tellPlayer);
}

bool HallDecPurchaseOperation::SetClaimGoods() {
    HallDecorationUserData& decorations = GameDataManager::HallDecorationUserData();
    // A refusal here leaves before the play limit is raised, so a decoration's extra plays are not
    // added again for one already owned.
    if (!decorations.AddDec(m_GoodsID, true))
        return false;
    decorations.SaveData();
    const float extraPlays = AffectHelper::GetValueTotal(m_Config->Affects, AffectTypeEnum::AddVIPGame);
    GameDataManager::VipRoomUserData().AddPlayGameMaxCount(SaturatingCast<int>(extraPlays));
    if (showMessage)
        TellPlayer(Format(ToLanguage("获得 {0}"), ToLanguage(m_Config->NameID)));
    return true;
}

} // namespace quorin
