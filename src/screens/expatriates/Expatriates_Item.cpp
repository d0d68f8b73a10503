/*
 * Shows errands under way, each with its awards, a countdown and a claim button. `UpdateItem`
 * takes the time left from the saved end stamp and the server clock; from then on `OnUpdate`
 * counts it down by frame time and redraws the bar and button. A claim goes through
 * `ExpatriatesMissionOperation` and closes the popup around the item.
 */
#include "screens/expatriates/Expatriates_Item.h"

#include "characters/expatriates/ExpatriatesMissionOperation.h"
#include "config/people/ExpatriatesCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "screens/missions/AwardButton.h"
#include "ui/popups/PopBase.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/progress/UIProgressBar.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(Expatriates_Item)
REGISTER_COMPONENT(SubPage_Expatriates)

namespace {

/// How long an errand may take when its row has gone from the table.
constexpr std::int64_t kFallbackWaitSeconds = 21600;

} // namespace

void ShowExpatriateAwards(const std::vector<Ref<GoodsItems>>& cells, const ExpatriatesCfg& mission) {
    const std::vector<DefaultGoods> awards = ToGoods(mission.Awards);
    // With four cells and two awards, cells 0 and 1 are filled and 2 and 3 hidden. Awards beyond
    // the last cell are not shown.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->GetNode().SetActive(i < awards.size());
        if (i < awards.size())
            cells[i]->SetGoods(awards[i]);
    }
}

void Expatriates_Item::UpdateItem(int, const std::any& data) {
    const auto* mission = std::any_cast<ExpatriatesUserDataArgs>(&data);
    m_Model = mission ? mission->ID : std::string();
    UpdateItem();
}

void Expatriates_Item::UpdateItem() {
    ExpatriatesUserDataArgs* mission = FindModel();
    // Looked up before the early return, so `Config_` does not keep pointing at a previous
    // errand's row.
    Config_ = GameDataManager::ExpatriatesCfgs().FindConfig(m_Model);
    if (!mission)
        return;
    if (Config_) {
        ShowExpatriateAwards(BonusItems_, *Config_);
        MaxTime_ = static_cast<float>(Config_->WaitTime);
    }
    // Without a server time `CountDown_` keeps the value it had.
    if (const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp()) {
        const std::int64_t allowed = Config_ ? Config_->WaitTime : kFallbackWaitSeconds;
        // An end already past counts as 0, which makes the item claimable.
        std::int64_t remaining = std::max<std::int64_t>(mission->EndStamp - *now, 0);
        // The table may have shortened the errand since it was accepted.
        if (remaining > allowed) {
            // If the table now allows 3600 seconds and 5000 remain, the end moves to 3600 seconds
            // from now. It is saved, so the next reading agrees.
            mission->EndStamp = *now + allowed;
            GameDataManager::ExpatriatesUserData().SaveData();
            remaining = allowed;
        }
        CountDown_ = static_cast<float>(remaining);
    }
    UpdateCountdownProgress();
    // The timer's source is set once; it reads the members afresh, so later errands need no second
    // `Init`.
    if (!std::exchange(m_CountdownBegun, true))
        Countdown_->Init([this] { return std::clamp(CountDown_, 0.f, MaxTime_); });
    Countdown_->ForceUpdate();
    if (Config_) {
        Topic_->SetTextId(TextId(Config_->MissionNameID));
        Content_->SetTextId(TextId(Config_->MissionDescriptionID));
    }
}

void Expatriates_Item::UpdateCountdownProgress() {
    if (m_Model.empty())
        return;
    const bool isDue = CountDown_ <= 0;
    // The last frame can take `CountDown_` slightly below 0, hence the clamp.
    CountdownProgressBar_->SetProgress_(std::clamp(CountDown_, 0.f, MaxTime_), MaxTime_);
    // A drained bar would sit above the claim button as an empty strip.
    CountdownProgressBar_->GetNode().SetActive(!isDue);
    using enum AwardButtonStyleEnum;
    ClaimButton_->SetButton(isDue ? Able : Disable, isDue ? "领取" : "进行中");
}

void Expatriates_Item::SetAwardHeading(const std::string& textId) {
    if (m_AwardText2)
        m_AwardText2->SetTextId(TextId(textId));
}

void Expatriates_Item::OnEnable() {
    ClaimButton_->onClick.Add(this, &Expatriates_Item::OnClickClaim);
    // A finished errand may be this one, so the item reads its record again.
    MEventCentre::AddListener(MEventType::OnExpatriatesComplete, this,
                              [this](const OnExpatriatesCompleteArgs&) { UpdateItem(); });
}

void Expatriates_Item::OnDisable() {
    ClaimButton_->onClick.Remove(this, &Expatriates_Item::OnClickClaim);
    MEventCentre::RemoveListener(this);
}

void Expatriates_Item::OnUpdate() {
    // Frame time is used here, not the server clock, so the shown time can run ahead of the saved
    // stamp until the next `UpdateItem`.
    if (CountDown_ > 0)
        CountDown_ -= FrameClock::Instance().DeltaTime();
    UpdateCountdownProgress();
}

// The record is searched for at each use and may be gone, so callers must check for null.
ExpatriatesUserDataArgs* Expatriates_Item::FindModel() const {
    return m_Model.empty() ? nullptr : GameDataManager::ExpatriatesUserData().Find(m_Model);
}

void Expatriates_Item::OnClickClaim() {
    // Without a config row nothing is claimed, but the popup still closes.
    if (Config_)
        ExpatriatesMissionOperation(m_Model).CompleteMission();
    // Closed also when the game's speed ran ahead of the errand: it then simply stays under way.
    if (const Ref<PopBase> pop = GetNode().GetInParents<PopBase>())
        pop->Close();
}

void SubPage_Expatriates::OnPageSelected() {
    // `Datas_` has to be filled before `TryUpdateScrollView`, because `ProvideDatas` merely
    // returns it.
    Datas_ = ToItemDatas(GameDataManager::ExpatriatesUserData().GetList());
    ShowIfEmpty_->SetActive(Datas_.empty());
    TryUpdateScrollView();
}

} // namespace quorin
