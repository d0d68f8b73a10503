/*
 * Fronts the saved flyer record for the rest of the game, and opens the street view. Flyers come
 * back over time, and reading the count is what books those that are due. Changes made through
 * this class are announced by onFlyerCountChanged, after the record holds the new count.
 */
#include "characters/street/OutsideController.h"

#include "config/hall/HallOutsideCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/Saturate.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "ui/views/GameViewManager.h"

namespace quorin {

namespace {

// A reference into the user data, so changes made through it land in the record itself.
HallOutSideFlyer& Flyers() {
    return GameDataManager::HallOutSideUserData().Flyer;
}

} // namespace

int OutsideController::GetFlyerCount() {
    const float before = Flyers().count;
    Flyers().UpdateInfo();
    // Reading can therefore raise the signal. The new count is already stored by then, so a
    // listener may call GetFlyerCount again without setting off an endless chain.
    if (Flyers().count != before)
        onFlyerCountChanged();
    return SaturatingCast<int>(Flyers().count);
}

void OutsideController::ReleaseFlyer() {
    // Listeners hear nothing when the record refuses to give up a flyer.
    if (Flyers().ReleasePoint(1))
        onFlyerCountChanged();
}

void OutsideController::AddFlyerCountByAds() {
    const int amount = GameDataManager::GameSetting().OutSideFlyerRecoverCountByAds;
    Flyers().AddCurrentValue(static_cast<float>(amount));
    // Saved before the listeners and the player are told.
    Flyers().SaveData();
    onFlyerCountChanged();
    TellPlayer(Format(ToLanguage("Msg_UIFlyerAddByAds_Format1"), amount));
}

int OutsideController::GetFlyerRecoverMax() const {
    return SaturatingCast<int>(Flyers().GetRecoverMax());
}

bool OutsideController::GetIfRecoverFull() const {
    // No time left to wait means that nothing remains to recover.
    return Flyers().RecoverFullTimeRemain() <= 0;
}

int OutsideController::GetRecoverNextTimeRemain() const {
    return Flyers().RecoverTimeRemain();
}

std::int64_t OutsideController::GetRecoverCycle() const {
    return SaturatingCast<std::int64_t>(Flyers().GetRecoverCycle());
}

const HallOutsideCfg* OutsideController::GetCurrentLevelConfig() const {
    return GameDataManager::HallOutsideCfgs().GetLevel(GameDataManager::HallOutSideUserData().Level);
}

void OutsideController::OpenOutView() const {
    if (const auto street = GameViewManager::Instance().GetOrLoad(GameViewName::GameView_Outside))
        street->Open();
}

} // namespace quorin
