/*
 * Runs the choices of turn 1 and carries a finished match through its awards and back to the hall.
 * Tactics and the rune duel each build a view of buttons, and a click works out a result and hands
 * it to MSetTacticsResult. MFinishGame first settles which awards apply, then ShowResult fills the
 * panel and gives its buttons their actions: claim, double by an advert, retry or leave. Claiming
 * and leaving both end in CloseView, while a retry keeps the window. Since an advert can answer
 * late, m_Claim and m_LadderClaimed see to it that a result is paid once.
 */
#include "config/esports/ESportsMatchCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/base/Format.h"
#include "engine/scene/Node.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "esports/moba/widgets/MOBAPKAnim.h"
#include "esports/moba/widgets/MOBAResult.h"
#include "esports/moba/window/Window_MOBA.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

constexpr float kTacticsMessageScale = 1.5f;
constexpr const char* kDoubleAd = "Ads_Reward_DoubleMatchReward";
constexpr const char* kRetryAd = "Ads_Reward_Resurgence";

// Null for a result without a message, such as Nil; callers test for it and then show nothing.
const char* MessageOf(MOBAGameTacticsResult result) {
    switch (result) {
    case MOBAGameTacticsResult::PlayerWin:
        return "Msg_MOBA_EvtSuc";
    case MOBAGameTacticsResult::Draw:
        return "Msg_MOBA_EvtDraw";
    case MOBAGameTacticsResult::EnemyWin:
        return "Msg_MOBA_EvtFail";
    default:
        return nullptr;
    }
}

} // namespace

void MOBAController::OpenTactics() {
    const std::vector<NewMOBAEvt>& events = GameDataManager::NewMOBAEvts().DesList();
    const Ref<MOBAEventQTEStartView> board =
        m_Window ? m_Window->HandleBorad() : Ref<MOBAEventQTEStartView>();
    // A draw keeps the match going where there is nothing to choose from or nowhere to show it.
    if (events.empty() || !board) {
        LLog::i("MOBA", "no tactics to choose from: turn 1 is a draw");
        MSetTacticsResult(GameTacticsResult::Draw);
        return;
    }
    const NewMOBAEvt& event = events[RandomIndex(events.size())];
    m_TurnGame = "UI_MOBA_Game_Tactics";
    std::array answers{event.WinButton, event.DrawButton, event.DefeatButton};
    // Shuffled so that a button's place does not give its outcome away. The click is therefore
    // judged by the answer's text and not by its index.
    RandomSortList(answers);

    const Ref<MOBAEventFirstNormalView> view = MOBAFactory::CreateFromTemplate<MOBAEventFirstNormalView>(
        "MOBAEventFirstNormalView", board->GameSlot());
    if (!view) {
        MSetTacticsResult(GameTacticsResult::Draw);
        return;
    }
    // Kept so that the click handlers can hide or destroy the view later.
    m_TacticsView = view->GetNode();
    view->SetResetAllButton();
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // A copy for the callback, since the array is gone by the time the button is pressed.
        const std::string answer = answers[index];
        view->SetButton(static_cast<int>(index), ToLanguage(answer),
                        {this, [this, answer] { OnTacticChosen(answer); }});
    }
    view->Play(ToLanguage(event.BoradText), SpriteName(event.IllustractionName));
    // Only the ID is kept; OnTacticChosen looks the event up again by it.
    m_TacticsEvent = event.ID;
}

void MOBAController::OpenRuneDuel() {
    const Ref<MOBAEventQTEStartView> board =
        m_Window ? m_Window->HandleBorad() : Ref<MOBAEventQTEStartView>();
    const Ref<MOBAEventFirstNormalView> view =
        board ? MOBAFactory::CreateFromTemplate<MOBAEventFirstNormalView>("MOBAEventFirstNormalView",
                                                                          board->GameSlot())
              : Ref<MOBAEventFirstNormalView>();
    // A missing window, board or template all end here, as a draw.
    if (!view) {
        MSetTacticsResult(GameTacticsResult::Draw);
        return;
    }
    m_TacticsView = view->GetNode();
    // A duel has no tactics event, so the ID of an earlier one must not stay behind.
    m_TacticsEvent.clear();
    m_TurnGame = "UI_MOBA_Game_RuneDuel";
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    view->SetResetAllButton();
    constexpr std::array kRunes{MOBARuneEnum::operation, MOBARuneEnum::support, MOBARuneEnum::consciousness,
                                MOBARuneEnum::coordination};
    // The order is fixed here, as the buttons carry no hidden answer: each shows the player's
    // level next to the opponent's, or next to 0 without an opponent.
    for (std::size_t index = 0; index < kRunes.size(); ++index) {
        const MOBARuneEnum rune = kRunes[index];
        view->SetButton(static_cast<int>(index),
                        RuneAnswer(rune, player->GetAttributeByType(rune),
                                   m_Model.ladderEnemy ? m_Model.ladderEnemy->GetAttributeByType(rune) : 0),
                        {this, [this, rune] { OnRuneChosen(rune); }});
    }
    // Picks only the opening text and picture. All four runes can be chosen whatever it is.
    const MOBARuneEnum opening = kRunes[RandomIndex(kRunes.size())];
    view->Play(m_Model.GetLadderFirstEventLan(opening), MOBAFactory::GetIllustractionBig(opening));
}

std::string MOBAController::RuneAnswer(MOBARuneEnum rune, int level, int rivalLevel) {
    // Both levels, since the duel is one against the other: the higher takes the turn.
    return Format(ToLanguage("UI_MOBALadder_DuelAnswer_Format3"), ToLanguage(EnumName(rune)), level,
                  rivalLevel);
}

void MOBAController::OnRuneChosen(MOBARuneEnum rune) {
    // Drops a click that comes after turn 1 is settled or the view is gone, and makes sure there
    // is an opponent for the duel below.
    if (m_Model.gameTurn.Get() != MOBAGameTurnState::Turn1_Tactics || !m_Model.ladderEnemy || !m_TacticsView)
        return;
    const MOBALadderPerson player = MOBAModel::GetPlayerInifo();
    // The outcome is fixed before the animation, which merely plays it. That is why the duel can
    // be settled without its view.
    const GameTacticsResult result = MGetBattleResult(player->GetAttributeByType(rune), rune);
    MOBAPKAnimController& duel = MOBAPKAnimController::Instance();
    duel.model() = {player, m_Model.ladderEnemy, rune};
    duel.OpenView(m_Window->HandleBorad()->GameSlot());
    // The duel's rune is not drawn again for the quick-time games.
    std::erase(m_Model.QteTypePool, rune);
    // No view means no animation and so no callback, so the result is handed over here.
    if (!duel.View()) {
        MSetTacticsResult(result);
        return;
    }
    // Hidden while the duel plays in the same slot; the callback destroys it.
    m_TacticsView->SetActive(false);
    duel.View()->PlayAnim(result, {this, [this, result] {
                                       MOBAPKAnimController::Instance().CloseView();
                                       if (m_TacticsView)
                                           m_TacticsView->Destroy();
                                       if (const char* message = MessageOf(result))
                                           UIManager::ShowMessageCenter(message, kTacticsMessageScale);
                                       // Comes last, after the duel and the choice are cleared
                                       // away, because it moves the match on to its next phase.
                                       MSetTacticsResult(result);
                                   }});
}

void MOBAController::OnTacticChosen(const std::string& answer) {
    const NewMOBAEvt* event = GameDataManager::NewMOBAEvts().FindConfig(m_TacticsEvent);
    // The turn is tested so that a second click, after the first has settled it, does not count
    // again.
    if (!event || m_Model.gameTurn.Get() != MOBAGameTurnState::Turn1_Tactics)
        return;
    // Stays Nil only if the answer equals none of the event's three texts, and then no message is
    // shown. If the win and draw texts were the same, the result would be Draw.
    GameTacticsResult result = GameTacticsResult::Nil;
    // Checked in this order, so that the last of two equal answers decides.
    if (answer == event->WinButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_Victory");
        result = GameTacticsResult::PlayerWin;
    }
    if (answer == event->DrawButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_GameDraw");
        result = GameTacticsResult::Draw;
    }
    if (answer == event->DefeatButton) {
        MAudioManager::Instance().PlaySound("SoundEffect_GameFail");
        result = GameTacticsResult::EnemyWin;
    }
    MSetTacticsResult(result);
    // Destroyed only after the comparisons, because answer refers to the copy inside the button's
    // callback, which may go with the view.
    if (m_TacticsView)
        m_TacticsView->Destroy();
    if (const char* message = MessageOf(result))
        UIManager::ShowMessageCenter(message, kTacticsMessageScale);
}

// Chooses the awards that ShowResult will offer, so it has to run before it. Practice fills
// m_TempPracticeAward and a tournament stage fills or clears m_TempAward.
void MOBAController::MLastClaimLogic(const std::string& matchingID) {
    if (matchingID.empty())
        return;
    const ESportsMatchCfg* tournament = GameDataManager::ESportsMatchCfgs().FindConfig(matchingID);
    if (!tournament)
        return;
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    if (record.isPractice) {
        // The saved flag and the model must agree on practice; if they differ, the error is logged
        // and no award is drawn.
        if (m_Model.GetCurrentGameType() != MOBAGameTyep::Practice) {
            LLog::e("MOBA", "isPractice 判定异常");
            return;
        }
        m_TempPracticeAward = tournament->GetPracticeAwards();
        return;
    }
    // A stage won before in an abandoned run pays a practice draw instead of its own awards.
    if (record.WinMaxIndex < record.OrderTimes_)
        m_TempAward.reset();
    else
        m_TempAward = tournament->GetPracticeAwards();
}

void MOBAController::MFinishGame() {
    // Only the first call for a match gets past this, as the flag is lowered right below.
    if (!m_Model.isGameRunning.Get())
        return;
    m_Model.isGameRunning.Set(false);
    const bool won = m_Model.GetIfBlueProgressBigger();
    if (m_Window)
        m_Window->SetGameOver();
    // Must come before ShowResult, which builds the claim from the awards chosen here.
    MLastClaimLogic(m_Model.matchingID);
    ShowResult(won);
}

// Tells apart a won stage or practice, the last stage with its trophy, a won ladder match, and the
// two kinds of defeat. Apart from the trophy, nothing is paid here; the buttons only get their
// actions.
void MOBAController::ShowResult(bool won) {
    const Ref<MOBAResult> result = m_Window ? m_Window->ResultView() : Ref<MOBAResult>();
    if (!result)
        return;
    const Ref<MOBANormalResult> normal = result->NormalAnim();
    // Clears what an earlier result left on the panel, for example before a retry.
    normal->Hide();
    const MOBAGameTyep kind = m_Model.GetCurrentGameType();
    const bool ladder = kind == MOBAGameTyep::Ladder;

    if (won && !ladder) {
        // Shared, because the claim's callback keeps the operation alive until a button is
        // pressed, long after this function has returned.
        const auto stage =
            std::make_shared<GetCurrentESportsMOBAGameAwardsOperation>(m_TempAward, m_TempPracticeAward, won);
        // The stage's one entry: its operation counts the awards, pays them and completes the stage.
        m_Claim = std::make_shared<DoubledClaim<ClaimedGoods>>(
            [stage](const ClaimedGoods&, int times) { stage->ClaimAwards(times > 1); });
        m_Claim->Offer({});
        const std::vector<DefaultGoods> goods = ToGoods(stage->GetCurrentAward());
        // The trophy is kept for the win that completes the tournament; practice never gets it.
        if (kind == MOBAGameTyep::Practice || !stage->IfAllComplete()) {
            normal->SetGoods(true, goods);
            normal->SetAdsButton(
                true, "UI_PopHardwareResultMaterial_AdsButton",
                {this, [this] {
                     // Empty once the stage has been paid by either button, so there is nothing
                     // left to double.
                     if (!m_Claim)
                         return;
                     m_Claim->Begin();
                     // Cancel takes Begin back when the advert does not start, so that the normal
                     // button can still claim. m_Claim is tested after Play, because the reward
                     // callback may already have used it up.
                     if (AdsPlayManager::Reward().Play({this, [this] { ClaimStage(true); }}, kDoubleAd) !=
                             AdsRewardPlayResult::Suc &&
                         m_Claim)
                         m_Claim->Cancel();
                 }});
            normal->SetNormalButton(true, "UI_Button_getNormalAwards", {this, [this] { ClaimStage(false); }});
            normal->PlayAnimWinner();
            return;
        }
        const ESportsMatchCfg* tournament = m_Model.GetMOBAConfig();
        const Ref<MOBATrophyResult> trophy = result->TrophyAnim();
        trophy->SetAnim(SpriteName(tournament ? tournament->TrophyAnimIconResName : ""), goods);
        // The cup is paid, and so won, as its awards show: a player who quits while it shines keeps it. Its
        // panel shows them, so no message does.
        stage->showMessage = false;
        // The first callback pays and leaves the panel up. The second goes through ClaimStage,
        // whose PayStage then finds no claim left, so it only closes the match.
        trophy->PlayAnim({this, [this] { PayStage(false); }}, {this, [this](bool) { ClaimStage(false); }});
        return;
    }
    if (won) {
        // Stored, so that the goods shown are exactly the goods paid by ClaimLadder.
        m_LadderGoods = m_Model.GetLadderAwards(true);
        // Lowered for each new result, since the controller is reused from match to match.
        m_LadderClaimed = false;
        normal->PlayAnimWinner();
        // Worked out now, because the claim changes the saved ranking that the line compares with.
        normal->SetWinLine(LadderWinLine());
        normal->SetGoods(true, m_LadderGoods);
        normal->SetAdsButton(
            true, "UI_PopHardwareResultMaterial_AdsButton",
            {this, [this] { AdsPlayManager::Reward().Play({this, [this] { ClaimLadder(2); }}, kDoubleAd); }});
        normal->SetNormalButton(true, "UI_Button_getNormalAwards", {this, [this] { ClaimLadder(1); }});
        return;
    }
    normal->PlayAnimDefeat();
    // A defeat offers a retry where a win offers double awards; the ladder and the stages share
    // it.
    normal->SetAdsButton(
        false, "UI_ESportsMatch_Resurgence_Button",
        {this, [this] { AdsPlayManager::Reward().Play({this, [this] { MRetryGame(); }}, kRetryAd); }});
    if (ladder) {
        // A lost ladder match pays too, with its own goods and without doubling.
        m_LadderGoods = m_Model.GetLadderAwards(false);
        m_LadderClaimed = false;
        normal->SetGoods(false, m_LadderGoods);
        normal->SetFailTipsText(m_Model.GetDefeatReason() + "\n" + ToLanguage("UI_MOBALadderLoseTips"));
        normal->SetNormalButton(false, "UI_ExitMatch", {this, [this] { ClaimLadder(1); }});
        return;
    }
    normal->SetFailTipsText(m_Model.GetDefeatReason() + "\n" + ToLanguage("UI_MOBANormalLoseTips"));
    normal->SetGoods(false, {});
    normal->SetNormalButton(false, "UI_ExitMatch", {this, [this] { ExitLostMatch(true); }});
}

// Pays before closing. If the stage has been paid already, the call still hides the panel and
// leaves.
void MOBAController::ClaimStage(bool getDouble) {
    PayStage(getDouble);
    HideNormalResult();
    CloseView();
}

void MOBAController::PayStage(bool getDouble) {
    // Once: the ad may answer after the player has left by the other button.
    if (const std::shared_ptr<DoubledClaim<ClaimedGoods>> claim = std::exchange(m_Claim, nullptr)) {
        // Complete finishes what Begin started before the advert; Claim takes the single award
        // without one.
        if (getDouble)
            claim->Complete();
        else
            claim->Claim();
    }
}

std::string MOBAController::LadderWinLine() const {
    // A smaller number is a better rank. From 50, beating rank 30 gives 30 and the climbing line;
    // beating rank 80 keeps 50 and gives the other line.
    const int before = GameDataManager::MOBAUserData().ranking;
    const MOBALadderPerson& enemy = m_Model.ladderEnemy;
    // The claim takes the beaten opponent's rank when it is the better one.
    const int after = enemy && enemy->rank < before ? enemy->rank : before;
    // The clamp keeps the text ID between Level1 and Level10: a level of 0 reads Level1, and 12
    // reads Level10.
    const std::string level =
        ToLanguage("UI_MOBALadder_Level" + std::to_string(std::clamp(MOBAModel::GetRankLevel(after), 1, 10)));
    const std::string rank = Format(ToLanguage("UI_Rank_Format1"), after);
    if (after == before)
        return Format(ToLanguage("UI_MOBALadderResult_Kept_Format2"), rank, level);
    // An unranked player's stored value is a marker and not a place, so it is shown in words.
    const std::string from = before == MOBAUserData::kUnranked
                                 ? ToLanguage("UI_MOBALadderranking_NoRank")
                                 : Format(ToLanguage("UI_Rank_Format1"), before);
    return Format(ToLanguage("UI_MOBALadderResult_Climb_Format3"), from, rank, level);
}

void MOBAController::ClaimLadder(int factor) {
    // The exchange lets just the first call pay, whether it comes from the button or from a late
    // advert. Hiding and closing run each time, which CloseView allows for.
    if (!std::exchange(m_LadderClaimed, true)) {
        GetGoodsAwardsOperation claim(m_LadderGoods);
        claim.mul = factor;
        claim.ClaimAwards();
        const MOBALadderPerson enemy = m_Model.ladderEnemy;
        // Still the result that was shown, since the race stands still once MFinishGame has
        // lowered isGameRunning.
        const bool won = m_Model.GetIfBlueProgressBigger();
        // The rank's own action keeps the best, saves and reports it.
        if (won && enemy && enemy->rank < GameDataManager::MOBAUserData().ranking)
            m_Model.MOBALadderRank.Set(enemy->rank);
    }
    HideNormalResult();
    CloseView();
}

void MOBAController::ExitLostMatch(bool resetTournament) {
    // Only a tournament's own defeat ends its run: a ladder or practice match leaves it as it is.
    if (resetTournament && m_Model.GetCurrentGameType() == MOBAGameTyep::Normal)
        GameDataManager::ESportsMatchUserData().ResetMatch();
    HideNormalResult();
    CloseView();
}

void MOBAController::HideNormalResult() {
    if (m_Window && m_Window->ResultView())
        m_Window->ResultView()->NormalAnim()->Hide();
}

void MOBAController::MRetryGame() {
    // The retry comes from an advert's reward, which may arrive after the player has left; then
    // there is no window and nothing to restart.
    if (!m_Window)
        return;
    HideNormalResult();
    // Ticks and signal handlers last as long as the window, so they are not set up again.
    m_Model.ResetBeforeStart();
    m_Window->ResetScene();
}

void MOBAController::CloseView() {
    // The second test covers the time while the hall opens, when the window is still there.
    if (!m_Window || m_Closing)
        return;
    m_Closing = true;
    const Ref<GameViewBase> hall = GameViewManager::Instance().GetOrLoad(GameViewName::GameView_Main);
    // Without a hall to open, the clean-up is called directly, because no callback would come.
    if (!hall) {
        OnHallReopened();
        return;
    }
    hall->Open({this, &MOBAController::OnHallReopened});
}

void MOBAController::OnHallReopened() {
    // Taken before the clean-up and the callbacks, any of which could change the model.
    const bool wasLadder = m_Model.GetCurrentGameType() == MOBAGameTyep::Ladder;
    m_Model.isGameRunning.Set(false);
    TimerManager::Instance().Destroy(kTickTimer);
    if (m_Window)
        m_Window->ResetScene();
    // The handlers go while the window still exists; the next match adds them again in MInitGame.
    MDisInitGame();
    WindowManager::Instance().Close(WindowName::Window_MOBA);
    WindowManager::Instance().RemoveInstance(WindowName::Window_MOBA);
    m_Window = {};
    m_Closing = false;
    m_HoldsTheHall = false;
    // The flag is good for one match. Left set, it would make MLastClaimLogic treat the next
    // tournament stage as practice and refuse it an award.
    GameDataManager::ESportsMatchUserData().isPractice = false;
    GameRootManager::Instance().ResetMainView();
    MAudioManager::Instance().PlayBGM("BGM_InGame");
    // The member is empty before done runs, so that a new match opened by the callback keeps the
    // one it stores.
    const Callback<> done = std::move(m_CompleteCallbackThisGameLifeTime);
    m_CompleteCallbackThisGameLifeTime = {};
    done();
    if (wasLadder)
        MEventCentre::Broadcast(MEventType::OnMOBALadderComplete_NoArgs);
    // Raised last, so that listeners find the window gone and the flags cleared, unless a callback
    // above has already asked for another match.
    onCloseGameView();
}

const ESportsMatchCfg_Matches* MOBAController::GetCurrentMatch() const {
    return FindCurrentStage(m_Model.matchingID);
}

void MOBAController::TrySendStatistics(int bestRank) {
    MStatistics::OnBestLadderRank(bestRank);
}

} // namespace quorin
