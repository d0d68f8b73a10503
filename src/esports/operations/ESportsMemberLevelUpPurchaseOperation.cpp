/*
 * Raises a member by one level, working from two table rows: the one he stands on gives the price,
 * the one he is going to gives the condition, the rank steps and the next wait. GetCanClaim is the
 * gate that SetClaimGoods passes before it changes the record, saves it and announces the new
 * level.
 */
#include "esports/operations/ESportsMemberLevelUpPurchaseOperation.h"

#include "config/esports/TeamMemberCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/log/LLog.h"
#include "core/math/Collections.h"
#include "core/text/Conversions.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConsumeHelper.h"
#include "save/GameDataManager.h"
#include "save/records/esports/TeamMemberUserData.h"

namespace quorin {

ESportsMemberLevelUpPurchaseOperation::ESportsMemberLevelUpPurchaseOperation(std::string teamMemberID)
    : m_MemberID(std::move(teamMemberID)), m_Data(m_MemberID) {}

std::vector<DefaultConditioin> ESportsMemberLevelUpPurchaseOperation::GetPurchaseCondition() const {
    // Going from level 4 to 5, the condition comes from row 5, while the goods and the experience
    // come from row 4.
    const TeamMemberCfg_Lvs* next = m_Data.configNextLv;
    if (!next || next->UpConditions.empty())
        return {};
    return {DefaultConditioin(next->UpConditions, next->Value)};
}

std::vector<DefaultConsume> ESportsMemberLevelUpPurchaseOperation::GetGoodsConsume() const {
    return m_Data.configCurLv ? m_Data.configCurLv->GetLvUpConsumes() : std::vector<DefaultConsume>{};
}

std::vector<DefaultConsume> ESportsMemberLevelUpPurchaseOperation::GetPurchaseConsume() const {
    std::vector<DefaultConsume> costs = GetGoodsConsume();
    // Without a current row the list stays empty, with no entry for zero experience.
    if (m_Data.configCurLv)
        costs.push_back(GetExpConsume(GetExpPrice()));
    return costs;
}

bool ESportsMemberLevelUpPurchaseOperation::IsLevelMax() const {
    // A member who is not enabled counts as being at the top, and the short circuit keeps his
    // record from being read.
    return !m_Data.IsEnable() || m_Data.userData->Level >= m_Data.config->MaxLevel();
}

std::int64_t ESportsMemberLevelUpPurchaseOperation::GetExpPrice() const {
    return m_Data.configCurLv ? ToLong(m_Data.configCurLv->LevelNeedExp) : 0;
}

bool ESportsMemberLevelUpPurchaseOperation::IsRankUp() const {
    return m_Data.configNextLv && ToInt(m_Data.configNextLv->RankUp) > 0;
}

bool ESportsMemberLevelUpPurchaseOperation::GetCanClaim() const {
    if (!m_Data.IsEnable())
        return false;
    // Tested ahead of the rows below, so that a top level with no next row gives the player a
    // message and not a log entry.
    if (IsLevelMax()) {
        if (showMessage)
            TellPlayer("Msg_TeamMember_LevelUp_Max");
        return false;
    }
    if (m_Data.userData->LevelUpInfo.GetCDTimeRemain() > 0) {
        TellPlayer("Msg_TeamMember_LevelUp_CD");
        return false;
    }
    if (!m_Data.configCurLv || !m_Data.configNextLv) {
        LLog::e("电竞", "升级数据不完整");
        return false;
    }
    return true;
}

bool ESportsMemberLevelUpPurchaseOperation::SetClaimGoods() {
    if (!GetCanClaim())
        return false;
    TeamMemberUserDataArgs& member = *m_Data.userData;
    // Both ranks are kept for callers to compare after the claim; they are equal when the level
    // brings no new rank.
    m_PrevRank = member.Rank;
    // RankUp is a number of steps and not a target rank: 1 moves to the next rank, 0 leaves the
    // rank alone.
    if (const int steps = ToInt(m_Data.configNextLv->RankUp); steps > 0)
        member.Rank = GetNextEnum(member.Rank, steps);
    m_NewRank = member.Rank;
    ++member.Level;
    // The row is still the one of the level just reached, since nothing here moves the rows along
    // with Level. A wait of 0 starts none.
    if (const std::int64_t wait = ToLong(m_Data.configNextLv->LevelUpFromPrevCD); wait > 0)
        member.LevelUpInfo.SetIntoCD(wait);
    // Saved before the event goes out, so listeners find the level, rank and wait already stored.
    GameDataManager::TeamMemberUserData().SaveData();
    if (showMessage)
        TellPlayer("Msg_TeamMember_LevelUp_Suc");
    MEventCentre::Broadcast(MEventType::OnESportsMemberLvUp,
                            OnESportsMemberLvUpArgs{.id = m_MemberID, .level = member.Level});
    if (playLvUpSound)
        MAudioManager::Instance().PlaySound("SoundEffect_LevelUp");
    return true;
}

bool ESportsMemberLevelUpPurchaseOperation::PurchaseWithAllExp() {
    // The advert stands in for the experience alone; the goods are checked and charged as ever.
    return PurchaseInPlaceOf(GoodsIDs::kExp, GetGoodsConsume());
}

} // namespace quorin
