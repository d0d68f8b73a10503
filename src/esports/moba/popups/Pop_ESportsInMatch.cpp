/*
 * Draws a tournament under way and lets the player go on with it: the button opens the match or,
 * while a wait is running, plays an advert that ends the wait. The tournament comes from the
 * config table by m_ID, but the stage number, the wait and the best win come from the save record,
 * so the two must speak of the same tournament for the popup to make sense. SetID and Opened both
 * end in UpdateData, which redraws every part. Between redraws, a polling routine switches the
 * button once the wait has run out.
 */
#include "esports/moba/popups/Pop_ESportsInMatch.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/window/MOBARivalTeams.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <algorithm>
#include <array>

namespace quorin {

REGISTER_COMPONENT(Pop_ESportsInMatch)

namespace {

constexpr float kFocusCircle = 90;
constexpr float kOtherCircle = 70;
// Upper limit on the practice goods listed; further entries of the table are left out.
constexpr std::size_t kShownPracticeGoods = 6;

// Callers test the result for null, so an id without a config leaves the image and the awards as
// they were.
const ESportsMatchCfg* Tournament(const std::string& id) {
    return GameDataManager::ESportsMatchCfgs().FindConfig(id);
}

} // namespace

// The lambda holds its own copy of the id, so it does not depend on how long the caller's string
// lives.
Ref<Pop_ESportsInMatch> Pop_ESportsInMatch::Open(const std::string& matchID) {
    return PopManager::Instance().Open<Pop_ESportsInMatch>(
        PopName::Pop_ESportsInMatch, ExcuteOnPopCreate<Pop_ESportsInMatch>::Unowned(
                                         [matchID](Pop_ESportsInMatch& pop) { pop.SetID(matchID); }));
}

void Pop_ESportsInMatch::OnEnable() {
    PopBase::OnEnable();
    m_PreButton->onClick.Add(this, &Pop_ESportsInMatch::OnClickButton);
    StartRoutine(WatchWait());
}

Routine Pop_ESportsInMatch::WatchWait() {
    // The wait runs out by the clock: the button then offers the match instead of the advert.
    constexpr float kLookSeconds = 0.5f;
    // Sleeping comes first, since UpdateData has already drawn the button. The button is rebuilt
    // only when the state it was drawn in (m_IsInCD) no longer matches the clock, so a wait that
    // ends is noticed up to half a second late.
    while (true) {
        co_await WaitSeconds(kLookSeconds);
        if (m_IsInCD && !IsWaiting())
            UpdateButton();
    }
}

bool Pop_ESportsInMatch::IsWaiting() {
    return GameDataManager::ESportsMatchUserData().NextMatchCD_.GetCDTimeRemain() > 0;
}

void Pop_ESportsInMatch::OnDisable() {
    PopBase::OnDisable();
    m_PreButton->onClick.Remove(this, &Pop_ESportsInMatch::OnClickButton);
}

void Pop_ESportsInMatch::Opened() {
    // An id given through SetID wins; without one, the popup falls back on the tournament that the
    // save record names as running.
    if (m_ID.empty())
        m_ID = GameDataManager::ESportsMatchUserData().ExcutingMatcheID_;
    UpdateData();
}

void Pop_ESportsInMatch::SetID(const std::string& targetID) {
    m_ID = targetID;
    UpdateData();
}

void Pop_ESportsInMatch::UpdateData() {
    UpdateImage();
    UpdateButton();
    UpdateAwards();
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    m_TotalBattleText->SetText(
        Format(ToLanguage("UI_BattleScore_Format1"), MOBAModel::GetBattlePointTotal()));
    const ESportsMatchCfg* tournament = Tournament(m_ID);
    // A missing tournament or stage gives null here, and the suggested strength then reads 0.
    const ESportsMatchCfg_Matches* stage =
        tournament ? tournament->FindMatch(record.GetOrderTimes()) : nullptr;
    m_SuggestBattleText->SetText(
        Format(ToLanguage("UI_MobaSelect_SuggestCombat_Format1"), stage ? stage->EnemyCombat : 0));
    // This is more than drawing: each refresh also writes to the save record and takes it out of
    // practice.
    record.isPractice = false;
    // The opponent of the stage, as the match will show it.
    MOBAModel preview;
    // Only the id is filled in, on a local model, so working out the rival leaves the controller's
    // own model alone.
    preview.matchingID = m_ID;
    const MOBARivalTeam rival = MOBARivalTeams::ForMatch(preview);
    m_Emblem->SetSprite(rival.emblem);
    m_RivalName->SetText(rival.name);
}

void Pop_ESportsInMatch::UpdateImage() {
    const ESportsMatchCfg* tournament = Tournament(m_ID);
    if (!tournament)
        return;
    // k is the stage reached, counted from 1, and n is the number of stages.
    const int k = GameDataManager::ESportsMatchUserData().GetOrderTimes();
    const int n = tournament->MatchesCount();
    m_TopicText1->SetText(
        Format(ToLanguage("UI_ESportsInMatch_ImageArea_Text1_Format2"), ToLanguage(tournament->NameID), k));
    // The stage under way counts as still to play: at stage 3 of 5 the text shows 5 - 3 + 1 = 3.
    m_TopicText2->SetText(Format(ToLanguage("UI_ESportsInMatch_ImageArea_Text2_Format1"), n - k + 1));
    // Below 1 there is no stage to centre the circles on; the two texts are already set, and the
    // circles keep their last look.
    if (k < 1)
        return;
    // The loop below indexes kCircles entries, so a layout with another number of circles is
    // logged and left alone.
    if (static_cast<int>(m_Circles.size()) != kCircles) {
        LogError("Circle数量不符");
        return;
    }
    const int focus = k == 1 ? 0 : k < n ? 1 : 2;
    for (int index = 0; index < kCircles; ++index) {
        Node& circle = *m_Circles[static_cast<std::size_t>(index)];
        // The circles form a window of three numbers that slides along with the stage. Stage 1
        // shows 1, 2, 3 with the first in focus; stage 3 of 5 shows 2, 3, 4 with the middle one in
        // focus.
        const int number = k == 1 ? index + 1 : k - 1 + index;
        if (const Ref<Node> label = circle.FindDescendant("Number"))
            label->Get<Text>()->SetText(std::to_string(number));
        const float size = index == focus ? kFocusCircle : kOtherCircle;
        circle.SetSize({size, size});
        // From the last stage on, nothing follows, so the third circle shows the cup in place of a
        // number: stage 5 of 5 gives 4, 5 and the cup.
        const bool trophy = index == 2 && k > 1 && k >= n;
        if (const Ref<Node> cup = circle.FindDescendant("Cup"))
            cup->SetActive(trophy);
        if (const Ref<Node> label = circle.FindDescendant("Number"))
            label->SetActive(!trophy);
        if (const Ref<Node> ring = circle.FindDescendant("Focus"))
            ring->SetActive(index == focus);
    }
}

void Pop_ESportsInMatch::UpdateButton() {
    // Remembers the state the button is drawn in, for WatchWait to compare with the clock.
    m_IsInCD = IsWaiting();
    if (m_IsInCD)
        m_PreButton->SetRewardText("UI_ESportsInMatch_ButtonInCD_Ads");
    else
        m_PreButton->SetNormalText("UI_ESportsInMatch_Button");
    // The timer gets a function rather than a number, so each reading takes the time left from the
    // save record. It is held at 0 so that an overrun wait never shows as negative.
    m_CDText->Init([] {
        return static_cast<float>(
            std::max(0, GameDataManager::ESportsMatchUserData().NextMatchCD_.GetCDTimeRemain()));
    });
    m_CDText->GetNode().SetActive(m_IsInCD);
}

void Pop_ESportsInMatch::UpdateAwards() {
    const ESportsMatchCfg* tournament = Tournament(m_ID);
    if (!tournament)
        return;
    ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    const int k = record.GetOrderTimes();
    // The stage pays its own awards only while it is beyond the best win on record. With a best
    // win of 2, stage 3 shows its awards; with a best win of 3, stage 3 shows the practice goods
    // instead.
    const bool ownAwards = record.WinMaxIndex < k;
    m_NormalObj->SetActive(ownAwards);
    m_PassObj->SetActive(!ownAwards);
    if (ownAwards) {
        const ESportsMatchCfg_Matches* stage = tournament->FindMatch(k);
        // A stage missing from the table empties the row, so no goods from an earlier drawing stay
        // behind.
        m_ItemsGroup->SetGoods(stage ? ToGoods(stage->GetAwards) : std::vector<DefaultGoods>{});
        return;
    }
    std::vector<DefaultGoods> goods;
    // Entries are taken in table order, those with IsShow below 1 skipped, each as a single piece
    // because the row tells what may drop and not how much.
    for (const ESportsMatchCfg_Practice& entry : tournament->Practice)
        if (entry.IsShow >= 1 && goods.size() < kShownPracticeGoods)
            goods.emplace_back(entry.MayGetGoods, std::int64_t{1});
    m_PassItemsGroup->SetGoods(goods);
}

void Pop_ESportsInMatch::OnClickButton() {
    // Read afresh: no advert for a wait that is already over.
    if (IsWaiting()) {
        // The advert's reward clears the wait whether or not the popup is still open.
        AdsPlayManager::Reward().Play({this,
                                       [this] {
                                           GameDataManager::ESportsMatchUserData().NextMatchCD_.SetClearnCD();
                                           UpdateData();
                                       }},
                                      "Ads_Reward_ClearnESportsMatchCD");
        // The advert only ends the wait; opening the match takes another press.
        return;
    }
    SendStatistic(MOBAController::Instance().model().matchingID);
    // Copied before Close, so that opening the match does not read a member of a popup that has
    // been closed.
    const std::string id = m_ID;
    Close();
    MOBAController::Instance().OpenView(id, {});
}

// Reports the tournament's own step as complete and the following one as started. For match_1003
// that is 参加省级比赛 complete and 参加二级联赛 started; an id outside the table reports nothing.
void Pop_ESportsInMatch::SendStatistic(const std::string& matchID) {
    using Main = MStatisticsEnum::Main;
    struct Step {
        const char* id;
        Main complete;
        std::optional<Main> start;
    };
    static constexpr std::array kSteps{
        Step{"match_1002", Main::参加市内比赛, Main::参加省级比赛},
        Step{"match_1003", Main::参加省级比赛, Main::参加二级联赛},
        Step{"match_1004", Main::参加二级联赛, Main::参加一级联赛},
        Step{"match_1005", Main::参加一级联赛, Main::参加洲际赛},
        Step{"match_1006", Main::参加洲际赛, Main::参加世界赛},
        Step{"match_1007", Main::参加世界赛, std::nullopt},
    };
    for (const Step& step : kSteps) {
        if (matchID != step.id)
            continue;
        MStatistics::OnMission_Main_Complete(step.complete);
        if (step.start)
            MStatistics::OnMission_Main_Start(*step.start);
    }
}

} // namespace quorin
