/*
 * Answers how far the cafe's PC parts are upgraded, keeps the current penalty, and guards the
 * upgrade screen by the number of members. Levels and the unlock flag live in the saved record,
 * while the penalty is derived from the benchmark in PCRunScoreController and announced through
 * onUpdateBuff. That controller calls back into UpdatePcComponentBuff() after each run.
 */
#include "hall/hardware/PCComponentController.h"

#include "config/hall/PcComponentCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/rules/ConditionHelper.h"
#include "hall/hardware/PCRunScoreController.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"
#include "ui/popups/PopManager.h"

#include <algorithm>

namespace quorin {

void PCComponentController::AddUpdateBuffListener() {
    UpdatePcComponentBuff();
    // Removing first keeps a repeated call from registering the handler twice.
    MEventCentre::RemoveListener(this);
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              &PCComponentController::OnGoodsChanged);
}

void PCComponentController::OnGoodsChanged(const OnBagGoodsItemCountChangedArgs& args) {
    if (args.goodsID == GoodsIDs::kVIP)
        UpdatePcComponentBuff();
}

// If no score is saved yet, asking for the penalty can run the benchmark, which calls this method
// again from within. The inner call signals first and the outer one after it, so listeners must
// cope with two signals in a row.
PcComponentBuff PCComponentController::UpdatePcComponentBuff() {
    constexpr float kDebuffPercent = 30;
    CurrentBuffState = {PCRunScoreController::Instance().GetIsDeBuff(), kDebuffPercent};
    onUpdateBuff();
    return CurrentBuffState;
}

PCComponentUIStateEnum PCComponentController::GetState(std::string_view id) const {
    return GameDataManager::PcComponentUserData().GetState(id);
}

int PCComponentController::GetLevel(PCComponentTypeEnum type) const {
    const PcComponentUserDataArgs* part = GameDataManager::PcComponentUserData().Find(type);
    return part ? part->Level : 0;
}

int PCComponentController::GetCurrentCanUnlockCount() const {
    return static_cast<int>(std::ranges::count_if(EnumValues<PCComponentTypeEnum>(), [this](auto type) {
        // A part without a record has level 0, so its next model is level 1. Where no next model
        // exists, the part is not counted.
        const PcComponentCfg* next = GameDataManager::PcComponentCfgs().Find(type, GetLevel(type) + 1);
        return next && ConditionHelper::IsMeetCondition(next->Unlocks);
    }));
}

bool PCComponentController::IsUnlock() const {
    return GameDataManager::PcComponentUserData().isFuncUnlock;
}

// Members are counted on every call, before the flag is looked at. If 20 are needed and an
// unlocked cafe falls to 19, this returns false while IsUnlock() stays true.
bool PCComponentController::IsFuncUnlock(bool showMessage) const {
    const int needed = GameDataManager::GameSetting().UnlockHardwareNeedVIP;
    if (GoodsBagUtility::VIP().GetGoodsCount() < needed) {
        if (showMessage)
            TellPlayer(Format(ToLanguage("Msg_UnlockBag_NeedVIP_Format1"), needed));
        return false;
    }
    if (PcComponentUserData& record = GameDataManager::PcComponentUserData(); !record.isFuncUnlock) {
        // Set and saved before the signal, so a listener that asks IsUnlock() already gets true.
        record.isFuncUnlock = true;
        record.SaveData();
        onUnlockFunc();
    }
    return true;
}

bool PCComponentController::OpenMainPop(Callback<PopBase&> onPopOpen, std::string_view hint) const {
    // A caller's hint silences the usual message, so the player sees one text and not both.
    if (!IsFuncUnlock(hint.empty())) {
        if (!hint.empty())
            TellPlayer(hint);
        return false;
    }
    PopManager::Instance().Open<PopBase>(PopName::Pop_PCLevelUp, std::move(onPopOpen));
    return true;
}

} // namespace quorin
