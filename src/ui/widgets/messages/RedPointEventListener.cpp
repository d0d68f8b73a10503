#include "ui/widgets/messages/RedPointEventListener.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/enums/HallDecExtends.h"
#include "core/events/MEventCentre.h"
#include "economy/rules/ConditionHelper.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/progress/AchievementUserData.h"

namespace quorin {

namespace {

void LightDot(RedPointGroup group, const std::string& condition = RedPointManager::CONDITION_ANY) {
    RedPointManager::Instance().Boradcast(group, condition, true);
}

/// Lights the way to something new: the menu's button, and its tab.
void LightMenuTab(RedPointGroup tab) {
    LightDot(RedPointGroup::ButtonMenuAny);
    LightDot(tab);
}

void OnMissionProgressUpdate(const OnMissionProgressUpdateArgs& args) {
    if (!args.IsComplete)
        return;
    const auto* mission = GameDataManager::DailyUserData().DailyMission_.FindMission(args.MissionID);
    if (mission && !mission->HasClaimAward)
        LightDot(RedPointGroup::MissionComplete, args.MissionID);
}

void OnAchievementProgressUpdate(const OnAchievementProgressUpdateArgs& args) {
    if (!args.IsComplete)
        return;
    const auto* achievement = GameDataManager::AchievementUserData().Find(args.AchievementID);
    if (achievement && !achievement->HasClaimAward)
        LightDot(RedPointGroup::AchieveComplete, args.AchievementID);
}

void OnDeliverComplete(const OnDeliverCompleteArgs& args) {
    auto* decoration = GameDataManager::HallDecorationUserData().FindDec(args.ID);
    if (!decoration || decoration->DeliverCD.GetCDTimeRemain() >= 1)
        return;
    LightDot(RedPointGroup::DeliverComplete, args.ID);
    LightDot(RedPointGroup::ButtonMenuAny);
}

void OnDecIsFinded(const OnDecIsFindedArgs& args) {
    const HallDecorateCfg* row = GameDataManager::HallDecoratCfgs().FindConfig(args.Id);
    const bool wasHidden =
        row && !row->Finds.empty() && !ConditionHelper::IsConditionNull(row->Finds.front());
    // What was on sale from the start is no news, and lights no way to it.
    if (!wasHidden)
        return;
    // A piece whose conditions are looked at again only as it is bought is found by its own purchase: it
    // is the player's already, and a dot would point him to what he has.
    if (GameDataManager::HallDecorationUserData().HasDecoration(args.Id))
        return;
    if (!IsPC(row->GetDecType()))
        LightDot(RedPointGroup::NewDecFind, args.Id);
    LightMenuTab(RedPointGroup::TabDecAny);
}

void OnStaffIsFinded(const OnStaffIsFindedArgs& args) {
    LightDot(RedPointGroup::NewStaffFind, args.id);
    LightMenuTab(RedPointGroup::TabStaffAny);
}

void OnGameIsFinded(const OnGameIsFindedArgs& args) {
    LightDot(RedPointGroup::NewGameFind, args.ID);
    LightMenuTab(RedPointGroup::TabPcGameAny);
}

void OnGameCanLevelup(const OnGameCanLevelupArgs& args) {
    LightDot(RedPointGroup::GameCanLevelUp, args.ID);
    LightMenuTab(RedPointGroup::TabPcGameLevelUpAny);
}

void PutOut(RedPointGroup group, const std::string& condition) {
    RedPointManager::Instance().Boradcast(group, condition, false);
}

// A dot for a new thing goes once the player has it, however he came to buy it.
void OnAddDecoratSuc(const OnAddDecoratSucArgs& args) {
    PutOut(RedPointGroup::NewDecFind, args.ID);
}

void OnStaffLevelUp(const OnStaffLevelUpArgs& args) {
    PutOut(RedPointGroup::NewStaffFind, args.id);
}

void OnPurchaseGameLvUp(const OnPurchaseGameLvUpArgs& args) {
    PutOut(RedPointGroup::NewGameFind, args.goodsID);
}

template <class Record>
void ListenFor(MEventType type, void (*handler)(const Record&)) {
    MEventCentre::AddListener<Record>(type, handler);
}

} // namespace

void RedPointEventListener::RegistEvent() {
    ListenFor(MEventType::OnMissionProgressUpdate, OnMissionProgressUpdate);
    ListenFor(MEventType::OnAchievementProgressUpdate, OnAchievementProgressUpdate);
    ListenFor(MEventType::OnDeliverComplete, OnDeliverComplete);
    ListenFor(MEventType::OnDecIsFinded, OnDecIsFinded);
    ListenFor(MEventType::OnStaffIsFinded, OnStaffIsFinded);
    ListenFor(MEventType::OnGameIsFinded, OnGameIsFinded);
    ListenFor(MEventType::OnGameCanLevelup, OnGameCanLevelup);
    ListenFor(MEventType::OnAddDecoratSuc, OnAddDecoratSuc);
    ListenFor(MEventType::OnStaffLevelUp, OnStaffLevelUp);
    ListenFor(MEventType::OnPurchaseGameLvUp, OnPurchaseGameLvUp);
}

} // namespace quorin
