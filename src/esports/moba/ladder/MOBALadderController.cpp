/*
 * Drives the ladder's popup and the popups stacked on it. Opening brings the season, rank and
 * offline attacks up to date, then fills the pages and subscribes to the changes that alter them.
 * m_LadderPop is the shared handle: it is set when the popup is created and cleared when it
 * closes, and the refill methods return at once without it. A challenge spends an attempt and
 * hands over to the match controller, while a rune's level-up goes through a purchase and then
 * refills its popup. The season's state lives in the save and decides what the season buttons say
 * and do.
 */
#include "esports/moba/ladder/MOBALadderController.h"

#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "core/time/GetServerTime.h"
#include "core/time/TrustedTime.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "engine/base/Format.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/ladder/MOBALadderRecords.h"
#include "esports/moba/ladder/MOBALadderStackPops.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "esports/moba/ladder/MOBARankRise.h"
#include "esports/moba/ladder/MOBASeason.h"
#include "esports/moba/ladder/Pop_MOBALadder.h"
#include "esports/operations/CallbackPurchaseOperation.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/time/TimeHelper.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"

#include <array>
#include <chrono>

namespace quorin {
namespace {

constexpr float kMessageScale = 1.5f;
constexpr std::array<float, 3> kAwardMuls{1.1f, 1.05f, 1.0f};
constexpr int kMonday = 1;
// Values of ladderSeasonState in the save. An ended season becomes offered once the claim popup
// has come up with the ladder, and goes back to running when no bonus is left to claim.
constexpr int kSeasonRunning = 0;
constexpr int kSeasonEnded = 1;
constexpr int kSeasonOffered = 2;
// FillRuneView pairs this list with its array of cards by index, so the two must keep the same
// order.
constexpr std::array kRunes{MOBARuneEnum::operation, MOBARuneEnum::support, MOBARuneEnum::consciousness,
                            MOBARuneEnum::coordination};

std::string SeasonEndText() {
    const std::int64_t end = GameDataManager::MOBAUserData().seasonEndTime;
    // An end time of 0 gives an empty text instead of a date made from the zero stamp.
    if (end == 0)
        return {};
    const std::chrono::year_month_day date = Tools::GetDateTime(end, true).Date();
    // One pattern a month, with the month's name where a date of two numbers reads either way; a whole
    // pattern is what a change of language can make again.
    const unsigned month = static_cast<unsigned>(date.month());
    // The month picks the text and the day fills it: the 9th of March asks for
    // UI_MOBALadder_SeasonEnd3_Format1 with 9.
    return Format(ToLanguage(Format("UI_MOBALadder_SeasonEnd{0}_Format1", month)),
                  static_cast<unsigned>(date.day()));
}

// The row's goods come first and the debris price is added as one more cost. The affordability
// check and the purchase both build their list here, so a card's red point and the real price
// agree.
std::vector<DefaultConsume> RuneCosts(const NewMOBARuneLevelUpCfg& row) {
    std::vector<DefaultConsume> costs;
    for (const DefaultGoods& goods : row.GetConsumeGoods())
        costs.emplace_back(goods.GetGoodsID(), std::to_string(goods.Count()));
    costs.emplace_back(GoodsIDs::kMOBADebris, std::to_string(ToLong(row.LevelUpPrice)));
    return costs;
}

bool CanLevelUp(MOBARuneEnum rune) {
    const MOBAUserData& data = GameDataManager::MOBAUserData();
    const NewMOBARuneLevelUpCfg* row =
        GameDataManager::NewMOBARuneLevelUpCfgs().FindConfigByType(rune, data.GetLevel(rune));
    // The order matters: a missing row ends the test before RuneCosts dereferences it, and a rune
    // at its top level fails before its costs are looked at.
    return row && data.HasLevelBy(rune, 1) && BasePurchaseOperation::IsMeetConsume(RuneCosts(*row), false);
}

void FillRuneView(MOBARuneView& view) {
    const MOBAUserData& data = GameDataManager::MOBAUserData();
    const Ref<MOBARuneRectView> rects[] = {view.Operation(), view.Support(), view.Consciousness(),
                                           view.Coordination()};
    for (std::size_t i = 0; i < kRunes.size(); ++i) {
        const MOBARuneEnum rune = kRunes[i];
        // The lambda copies the rune, so each card opens its own level-up and does not depend on
        // the loop variable after the loop.
        rects[i]->SetRect(
            ToLanguage(EnumName(rune)), data.GetLevel(rune), MOBAFactory::GetIllustractionSmall(rune),
            Callback<>::Unowned([rune] { MOBALadderController::Instance().OpenLadderRunePop(rune); }));
        rects[i]->SetCanLevelUp(CanLevelUp(rune));
    }
    view.OwnRuneCount()->SetText(Format(ToLanguage("UI_MOBADebrisOwnCount_Format1"),
                                        ShownCount(GoodsBagUtility::MOBADebris().GetGoodsCount())));
}

} // namespace

// Asked from the match controller at each use, so the ladder works on the same model as the match
// and keeps no reference of its own.
MOBAModel& MOBALadderController::Model() {
    return MOBAController::Instance().model();
}

bool MOBALadderController::CanLevelUpRune(MOBARuneEnum runeType) {
    return CanLevelUp(runeType);
}

// Cards count from 1 and the table from 0: order 1 gives 1.1, order 2 gives 1.05 and order 3 gives
// 1.0. An order such as 0 or 4 gives 0, which a card's SetAwardMul treats as nothing to show.
float MOBALadderController::LadderAwardMul(int order) {
    if (order < 1 || order > static_cast<int>(kAwardMuls.size()))
        return 0;
    return kAwardMuls[static_cast<std::size_t>(order) - 1];
}

void MOBALadderController::OpenLadderSelectPop() {
    // The season check and the copy of the saved rank come before the offline attacks are played,
    // and all of them before the popup is opened. The callback below reads the model and the save,
    // so it shows the state after these steps.
    Model().CheckAndRefreshSeasonIfNeed();
    Model().MOBALadderRank.SetValueNotListenter(GameDataManager::MOBAUserData().ranking);
    const bool attacked = MOBAOfflineController::Instance().OpenPopIfOfflineTimeFit();
    PopManager::Instance().Open<Pop_MOBALadder>(
        PopName::Pop_MOBALadder,
        ExcuteOnPopCreate<Pop_MOBALadder>(this, [this, attacked](Pop_MOBALadder& pop) {
            m_LadderPop = Ref<Pop_MOBALadder>(&pop);
            // The attacks were played before the popup came up; their list goes over it.
            if (attacked)
                MOBAOfflineController::Instance().ShowLastSeries();
            MOBARankRiseViewController& rise = MOBARankRiseViewController::Instance();
            // The view of a risen rank is put under the popup's own parent node. It can be closed
            // by its callback, and the popup's close handler closes it too, so it does not outlast
            // the popup.
            if (rise.model().HasRankUpInfo())
                rise.OpenView(pop.RiseParent(), Callback<>::Unowned([] {
                                  MOBARankRiseViewController::Instance().CloseView();
                              }));
            // The offers are renewed just before ShowEnemys reads them. The order that a card
            // passes back is the one that OnLadderChallenge turns into the award multiplier.
            Model().RefreshEnemyInPop();
            const Ref<MOBALadderChooseView> choose = pop.LadderChoose();
            choose->SetPlayerInfo();
            choose->ShowEnemys(Model().ladderEnemyInPop, MOBAModel::GetPlayerInifo(),
                               [](int order, const MOBALadderPerson& enemy) {
                                   MOBALadderController::Instance().OnLadderChallenge(order, enemy);
                               });
            const std::string seasonEnd = SeasonEndText();
            choose->SetSeasonEndTime(seasonEnd);
            const Ref<MOBALadderTop10> top = pop.MOBALadderTop10();
            top->SetSeasonEndTime(seasonEnd);
            // The first day of a season, which ends at Monday's midnight in the player's zone.
            const std::int64_t now =
                GameDataManager::GetServerTimeStamp().value_or(Tools::GetNowTimeStamp()) +
                GetServerTime::UTC_Offset();
            // On a Monday the list is emptied without asking for the top ten; on the other days
            // the model's list is shown.
            if (TimeHelper::GetWeek(now, false) == kMonday)
                top->SetPersonEmpty();
            else
                top->SetPersons(Model().GetTop10());
            const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
            top->Player()->Init(player->headIcon, *player);
            top->Player()->SetStyle(MOBALadderTargetEnemyRectView::Style::Top10);
            // This must run before the state is tested below. It turns an ended season without a
            // bonus back to running, so the claim popup comes up by itself just for a season that
            // has something to claim.
            SetLadderSeasonButtons();
            // Numbers put together here part their thousands anew at a change of language.
            pop.SetOnLanguageChanged({this, &MOBALadderController::RenumberLadderPop});
            MOBAUserData& data = GameDataManager::MOBAUserData();
            if (data.ladderSeasonState == kSeasonEnded) {
                // The state moves to offered, and is saved, once the popup has really opened. If
                // it does not open, the season stays ended and the next visit tries again; after
                // that the season buttons still lead to the claim.
                if (const auto claim = MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop()) {
                    claim->SetOnCloseCallback({this, &MOBALadderController::SetLadderSeasonButtons});
                    data.ladderSeasonState = kSeasonOffered;
                    data.SaveData();
                }
            }
            FillLadderRunes();
            FillLadderRemainTimes();
            // Removed before it is added, so a second opening does not leave two listeners that
            // refill the same page.
            Model().MOBALadderRremainTimes.onValueChanged.Remove(
                this, &MOBALadderController::FillLadderRemainTimes);
            Model().MOBALadderRremainTimes.onValueChanged.Add(this,
                                                              &MOBALadderController::FillLadderRemainTimes);
            // The rune listener is a lambda, which cannot be named again for removal, so it is
            // taken off by its owner instead.
            data.onUpdateRuneLevel.RemoveAllOf(this);
            data.onUpdateRuneLevel.Add(this, [this](MOBARuneEnum) { FillLadderRunes(); });
            // Undoes the subscriptions made above. Clearing m_LadderPop last makes a later refill
            // return at its first line and not touch a closed popup.
            pop.AddOnClosed({this, [this] {
                                 Model().MOBALadderRremainTimes.onValueChanged.Remove(
                                     this, &MOBALadderController::FillLadderRemainTimes);
                                 GameDataManager::MOBAUserData().onUpdateRuneLevel.RemoveAllOf(this);
                                 MOBARankRiseViewController::Instance().CloseView();
                                 m_LadderPop = {};
                             }});
        }));
}

void MOBALadderController::RenumberLadderPop() {
    if (!m_LadderPop)
        return;
    m_LadderPop->LadderChoose()->RenumberCards();
    FillLadderRunes();
    FillLadderRemainTimes();
}

// Refills the rune page and the rune strip, either of which may be missing. The player's own
// entries are redone as well, because they show the four rune levels and would otherwise keep the
// old ones.
void MOBALadderController::FillLadderRunes() {
    if (!m_LadderPop)
        return;
    if (const Ref<MOBARuneView> runes = m_LadderPop->MOBARuneView())
        FillRuneView(*runes);
    const Ref<MOBALadderChooseView> choose = m_LadderPop->LadderChoose();
    if (const Ref<MOBARuneView> strip = choose->RuneStrip())
        FillRuneView(*strip);
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    choose->SetPlayerInfo();
    m_LadderPop->MOBALadderTop10()->Player()->Init(player->headIcon, *player);
}

void MOBALadderController::FillLadderRemainTimes() {
    if (!m_LadderPop)
        return;
    const Ref<MOBALadderChooseView> choose = m_LadderPop->LadderChoose();
    choose->SetTextTimeRemain(Model().MOBALadderRremainTimes.Get());
    // The band of the player's own rank pays a win; the offers' badges multiply it.
    const NewMOBALadderEnemyCfg* band =
        MOBAModel::GetEnemyConfigByRank(GameDataManager::MOBAUserData().ranking);
    // A rank without a band shows an award of 0, and the daily number of challenges still comes
    // from the settings.
    choose->SetChallengeTerms(MOBAModel::GetGameSettings().LadderChallengeTimesPerday,
                              band ? band->AwardDebrisCount : 0);
    choose->SetPlusButton(true, {this, &MOBALadderController::OpenLadderTimesAddPop});
}

// Sets the season button on both pages from the saved state. It is called when the ladder opens
// and again whenever a claim popup closes, so the text follows what has been claimed.
void MOBALadderController::SetLadderSeasonButtons() {
    if (!m_LadderPop)
        return;
    MOBAUserData& data = GameDataManager::MOBAUserData();
    std::string text;
    Callback<> click;
    const Callback<> overview =
        Callback<>::Unowned([] { MOBASeasonController::Instance().OpenLadderSeasonBonusPop(); });
    // The popup opened from the button gets this same method as its close callback: after a claim
    // that leaves nothing, the button returns to its ordinary text.
    const Callback<> claim = {
        this, [this] {
            if (const auto pop = MOBASeasonController::Instance().OpenLadderSeasonClaimBonusPop())
                pop->SetOnCloseCallback({this, &MOBALadderController::SetLadderSeasonButtons});
        }};
    if (data.ladderSeasonState == kSeasonRunning) {
        text = "Msg_MOBASeasonResult_Enter";
        click = overview;
    } else if (data.ladderSeasonState == kSeasonEnded || data.ladderSeasonState == kSeasonOffered) {
        // With no bonus left, the state is set to running and saved before the message. The next
        // call then takes the first branch, so the message is not repeated.
        if (MOBASeasonController::Instance().model().GetBonusCountLastRank() <= 0) {
            data.ladderSeasonState = kSeasonRunning;
            data.SaveData();
            // No bonus comes up for a season that paid nothing, so the end is told here, once.
            UIManager::ShowMessageCenter(MOBASeasonModel::StandingText(data.lastLadderRankingResult, true));
            text = "Msg_MOBASeasonResult_Enter";
        } else {
            text = "Msg_MOBASeasonResultClaim_Enter";
        }
        click = claim;
    } else {
        // A state that is none of the three leaves both buttons as they were.
        return;
    }
    m_LadderPop->MOBALadderTop10()->SetSeasonButton(text, click);
    m_LadderPop->LadderChoose()->SetSeasonButton(text, click);
}

void MOBALadderController::OnLadderChallenge(int order, const MOBALadderPerson& enemy) {
    // The order is checked before anything is spent, so a wrong one costs no attempt and opens no
    // match.
    if (order < 1 || order > static_cast<int>(kAwardMuls.size())) {
        LLog::e("MOBA", Format("ShowEnemys 天梯赛敌人RectIndex参数错误 itemOrder:{0}", order));
        return;
    }
    // With no attempts left the offer of more comes up, and the challenge is not remembered: the
    // player has to tap the card again.
    if (Model().MOBALadderRremainTimes.Get() <= 0) {
        OpenLadderTimesAddPop();
        return;
    }
    // The attempt is paid on entry and not by result: with 3 left, 2 remain before the match view
    // is asked for.
    Model().MOBALadderRremainTimes.Set(Model().MOBALadderRremainTimes.Get() - 1);
    MStatistics::OnEnterLadder();
    MOBAController::Instance().OpenLadderView(enemy, LadderAwardMul(order),
                                              Callback<>::Unowned([] { Model().RefreshEnemyInPop(); }));
    PopManager::Instance().Close(PopName::Pop_MOBALadder);
}

void MOBALadderController::OpenLadderRunePop(MOBARuneEnum runeType) {
    if (!StackPopManager::Instance().Open<StackPop_MOBARune>(StackPopEnum::StackPop_MOBARune))
        return;
    FillRunePop(runeType);
}

// Kept apart from the opening so that a level-up can refill the popup already on screen. The row
// is null both when the popup is not open and when the rune's level has no config, and either way
// nothing is changed.
void MOBALadderController::FillRunePop(MOBARuneEnum runeType) {
    const auto pop =
        StackPopManager::Instance().GetInstance<StackPop_MOBARune>(StackPopEnum::StackPop_MOBARune);
    const MOBAUserData& data = GameDataManager::MOBAUserData();
    const NewMOBARuneLevelUpCfg* row =
        pop ? GameDataManager::NewMOBARuneLevelUpCfgs().FindConfigByType(runeType, data.GetLevel(runeType))
            : nullptr;
    if (!row)
        return;
    // A rune at its top level still needs a row, since the description and the goods shown come
    // from it.
    const bool isLevelMax = !data.HasLevelBy(runeType, 1);
    pop->SetText(runeType, data.GetLevel(runeType), isLevelMax, ToLanguage(row->Description),
                 GoodsBagUtility::MOBADebris().GetGoodsCount(), row->GetConsumeGoods());
    pop->SetLevelUpButton(ToInt(row->LevelUpPrice), "UI_MOBADebris_Purchase",
                          {this, [this, runeType] { OnRuneLevelUp(runeType); }});
}

void MOBALadderController::OnRuneLevelUp(MOBARuneEnum runeType) {
    MOBAUserData& data = GameDataManager::MOBAUserData();
    // The top level is tested first, so that a full rune gets its message and no purchase is
    // tried.
    if (!data.HasLevelBy(runeType, 1)) {
        UIManager::ShowMessageCenter("Msg_MOBARuneLvMax", kMessageScale);
        return;
    }
    const NewMOBARuneLevelUpCfg* row =
        GameDataManager::NewMOBARuneLevelUpCfgs().FindConfigByType(runeType, data.GetLevel(runeType));
    if (!row)
        return;
    // The level is raised in the callback handed to the purchase and not after the call, which
    // ties the gain to the operation that takes the costs.
    CallbackPurchaseOperation purchase(
        RuneCosts(*row), {}, [] { return true; },
        [runeType] {
            GameDataManager::MOBAUserData().AddLevel(runeType, 1);
            UIManager::ShowMessageCenter("Msg_RuneLevelUpSuc", kMessageScale);
        });
    // A purchase that does not go through leaves the popup with its present numbers and plays no
    // animation.
    if (!purchase.Purchase())
        return;
    // The popup is refilled before the animation, so the effect plays over the new level and the
    // price of the next one.
    FillRunePop(runeType);
    if (const auto pop =
            StackPopManager::Instance().GetInstance<StackPop_MOBARune>(StackPopEnum::StackPop_MOBARune))
        pop->PlayLevelUp();
}

void MOBALadderController::OpenLadderTimesAddPop() {
    const auto pop = StackPopManager::Instance().Open<StackPop_MOBALadderAddTimes>(
        StackPopEnum::StackPop_MOBALadderAddTimes);
    if (!pop)
        return;
    pop->SetTimes(Model().MOBALadderRremainAdsTimes.Get(),
                  MOBAModel::GetGameSettings().LadderChallengeTimesAdsPerday);
    // Attempts are added when the popup reports that the ad was watched; any other ending leaves
    // the count alone.
    pop->SetCallback({this, [](bool watched) {
                          if (watched)
                              MOBAController::Instance().Ladder().AddLadderTimesByAd();
                      }});
}

} // namespace quorin
