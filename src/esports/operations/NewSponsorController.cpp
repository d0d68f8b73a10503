/*
 * Keeps the day's sponsor bookkeeping in one saved record: the free claims left, the shared wait,
 * and how many ordinary sponsors stand before the next exclusive one. A claim starts with goods
 * drawn by GetSponsorAwards and goes through ClaimSponsor, which checks the wait, grants the goods
 * and has SetSponsorClaimed update and save the record. The wait exists twice, as a cooldown in
 * the record and as a timer under one key, and onClearCD is raised when either the timer or
 * ClearCD ends it.
 */
#include "esports/operations/NewSponsorController.h"

#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/SubbranchFactory.h"
#include "config/esports/SponsorCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/text/Conversions.h"
#include "core/timers/TimerManager.h"
#include "economy/CenterMessages.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"

namespace quorin {

namespace {

constexpr int kSponsorGoodsCount = 3;

} // namespace

DailySponsor& NewSponsorController::Record() {
    return GameDataManager::DailyUserData().DailySponsor_;
}

int NewSponsorController::GetCurrentFreeCount() {
    return Record().FreeTimesRemain_;
}

// Does not save, unlike AddFreeSponsorTimes; a claim made afterwards writes the new count through
// SetSponsorClaimed.
void NewSponsorController::ReleaseFreeCount() {
    --Record().FreeTimesRemain_;
}

int NewSponsorController::GetRecoverNextTimeRemain() {
    return Record().PublicCDInfo_.GetCDTimeRemain();
}

int NewSponsorController::GetSpSponsorNeedTimes() {
    return Record().SpecialSponsorNeedNormal_;
}

void NewSponsorController::AddFreeSponsorTimes() {
    ++Record().FreeTimesRemain_;
    GameDataManager::DailyUserData().SaveData();
}

void NewSponsorController::SetIntoCD() {
    const int seconds = GameDataManager::GameSetting().SponsorPublicSecondCD;
    // The timer starts only when the record has accepted the wait, so a refused cooldown leaves no
    // timer behind.
    if (Record().PublicCDInfo_.SetIntoCD(seconds))
        ObserveCD(seconds);
}

void NewSponsorController::ObserveCD(int seconds) {
    TimerManager::Instance().AddTimer(kCDTimerKey, static_cast<float>(seconds),
                                      {this, [this] { onClearCD(); }});
}

void NewSponsorController::ClearCD() {
    Record().PublicCDInfo_.SetClearnCD();
    // Broken before the signal is raised by hand, or listeners would hear the same wait end a
    // second time when the timer ran out.
    CancelObserveCD();
    onClearCD();
}

void NewSponsorController::CancelObserveCD() {
    TimerManager::Instance().BreakTimer(kCDTimerKey);
}

void NewSponsorController::SetSponsorClaimed(ESportsSponsorType type) {
    DailySponsor& record = Record();
    switch (type) {
    case ESportsSponsorType::ExclusiveSponsor:
        // Puts the count back to its full value; with a full value of 5, the next five ordinary
        // claims bring it down to 0.
        record.SpecialSponsorNeedNormal_ = DailySponsor::GetSpecialSponsorNeedTimes();
        break;
    case ESportsSponsorType::NormalSponsor:
        SetIntoCD();
        --record.SpecialSponsorNeedNormal_;
        break;
    default:
        return;
    }
    GameDataManager::DailyUserData().SaveData();
}

std::vector<DefaultGoods> NewSponsorController::GetSponsorAwards(ESportsSponsorType type) {
    std::vector<DefaultGoods> goods;
    for (const SponsorCfg* row : GameDataManager::SponsorCfgs().GetRandSponsor(type, kSponsorGoodsCount))
        goods.emplace_back(row->GoodsID, ToLong(row->GoodsCount));
    return goods;
}

bool NewSponsorController::SetClaimSponsor(const std::vector<DefaultGoods>& goods, ESportsSponsorType type) {
    const std::optional<GrantedAwards> granted = ClaimSponsor(goods, type);
    if (granted)
        granted->Show();
    return granted.has_value();
}

std::optional<GrantedAwards> NewSponsorController::ClaimSponsor(const std::vector<DefaultGoods>& goods,
                                                                ESportsSponsorType type) {
    // Tested before the grant, so a refusal changes neither goods nor record. Other sponsor types
    // pass during the wait.
    if (type == ESportsSponsorType::NormalSponsor && GetRecoverNextTimeRemain() > 0) {
        TellPlayer("Msg_Sponsor_CD");
        return std::nullopt;
    }
    GrantedAwards granted = GameFactoryManager::SubbranchFactory().Grant(goods, true, false);
    SetSponsorClaimed(type);
    return granted;
}

} // namespace quorin
