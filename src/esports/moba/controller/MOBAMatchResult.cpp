/*
 * Settles a finished match: it fixes the awards, fills the panel that suits the outcome, and pays
 * when a button, an ad or the cup animation answers. ShowResult comes first and sends won stages
 * and practices, ladder matches, and other defeats down separate paths. A stage is paid through
 * m_Claim, which is dropped on first use, and a ladder match from m_LadderGoods, guarded by
 * m_LadderClaimed. ClaimStage and ClaimLadder then hide the panel and call leave, while a retry ad
 * calls retry and pays nothing.
 */
#include "esports/moba/controller/MOBAMatchResult.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/base/Format.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "esports/moba/widgets/MOBAResult.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"

#include <algorithm>
#include <utility>

namespace quorin {

namespace {

constexpr const char* kDoubleAd = "Ads_Reward_DoubleMatchReward";
constexpr const char* kRetryAd = "Ads_Reward_Resurgence";

} // namespace

void MOBAMatchResult::MLastClaimLogic(const std::string& matchingID) {
    if (matchingID.empty())
        return;
    const ESportsMatchCfg* tournament = GameDataManager::ESportsMatchCfgs().FindConfig(matchingID);
    if (!tournament)
        return;
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    if (record.isPractice) {
        // The saved record and the model must agree that this is a practice; if not, it logs and
        // leaves both awards as they were.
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

void MOBAMatchResult::ShowResult(Ref<MOBAResult> view, bool won) {
    MLastClaimLogic(m_Model.matchingID);
    m_View = std::move(view);
    if (!m_View)
        return;
    m_View->NormalAnim()->Hide();
    const bool ladder = m_Model.GetCurrentGameType() == MOBAGameTyep::Ladder;
    if (won && !ladder)
        ShowStage();
    else if (ladder)
        ShowLadder(won);
    else
        ShowDefeat();
}

void MOBAMatchResult::ShowStage() {
    const Ref<MOBANormalResult> normal = m_View->NormalAnim();
    // Shared with the claim's lambda, so the goods shown and the goods paid come from one
    // operation, which lives at least as long as the claim does.
    const auto stage =
        std::make_shared<GetCurrentESportsMOBAGameAwardsOperation>(m_TempAward, m_TempPracticeAward, true);
    // The stage's one entry: its operation counts the awards, pays them and completes the stage.
    m_Claim = std::make_shared<DoubledClaim<ClaimedGoods>>(
        [stage](const ClaimedGoods&, int times) { stage->ClaimAwards(times > 1); });
    // The goods offered are empty because the lambda ignores them; only times matters, and a value
    // above 1 asks for the double.
    m_Claim->Offer({});
    const std::vector<DefaultGoods> goods = ToGoods(stage->GetCurrentAward());
    // A practice keeps the ordinary panel even when IfAllComplete() is true, so the cup is left to
    // tournament wins.
    if (m_Model.GetCurrentGameType() == MOBAGameTyep::Practice || !stage->IfAllComplete()) {
        normal->SetGoods(true, goods);
        normal->SetAdsButton(true, "UI_PopHardwareResultMaterial_AdsButton",
                             {this, [this] {
                                  if (!m_Claim)
                                      return;
                                  m_Claim->Begin();
                                  // When Play answers anything but Suc, Cancel() follows the
                                  // Begin() above. m_Claim is tested again because PayStage
                                  // empties it, and the ad's callback may already have run.
                                  if (AdsPlayManager::Reward().Play({this, [this] { ClaimStage(true); }},
                                                                    kDoubleAd) != AdsRewardPlayResult::Suc &&
                                      m_Claim)
                                      m_Claim->Cancel();
                              }});
        normal->SetNormalButton(true, "UI_Button_getNormalAwards", {this, [this] { ClaimStage(false); }});
        normal->PlayAnimWinner();
        return;
    }
    // The cup is paid, and so won, as its awards show: a player who quits while it shines keeps it. Its
    // panel shows them, so no message does.
    stage->showMessage = false;
    const ESportsMatchCfg* tournament = m_Model.GetMOBAConfig();
    const Ref<MOBATrophyResult> trophy = m_View->TrophyAnim();
    trophy->SetAnim(SpriteName(tournament ? tournament->TrophyAnimIconResName : ""), goods);
    // Whichever callback runs first pays, because PayStage empties m_Claim; only the second also
    // hides the panel and leaves.
    trophy->PlayAnim({this, [this] { PayStage(false); }}, {this, [this](bool) { ClaimStage(false); }});
}

void MOBAMatchResult::ShowLadder(bool won) {
    const Ref<MOBANormalResult> normal = m_View->NormalAnim();
    if (won) {
        m_LadderGoods = m_Model.GetLadderAwards(true);
        // Opens the claim. The flag starts true, so ClaimLadder pays nothing until a ladder result
        // has set its goods.
        m_LadderClaimed = false;
        normal->PlayAnimWinner();
        normal->SetWinLine(LadderWinLine());
        normal->SetGoods(true, m_LadderGoods);
        normal->SetAdsButton(
            true, "UI_PopHardwareResultMaterial_AdsButton",
            {this, [this] { AdsPlayManager::Reward().Play({this, [this] { ClaimLadder(2); }}, kDoubleAd); }});
        normal->SetNormalButton(true, "UI_Button_getNormalAwards", {this, [this] { ClaimLadder(1); }});
        return;
    }
    normal->PlayAnimDefeat();
    normal->SetAdsButton(false, "UI_ESportsMatch_Resurgence_Button",
                         {this, &MOBAMatchResult::PlayRetryAdvert});
    // A loss pays too, at factor 1 and only through the exit button; the retry ad doesn't claim
    // these goods.
    m_LadderGoods = m_Model.GetLadderAwards(false);
    m_LadderClaimed = false;
    normal->SetGoods(false, m_LadderGoods);
    normal->SetFailTipsText(m_Model.GetDefeatReason() + "\n" + ToLanguage("UI_MOBALadderLoseTips"));
    normal->SetNormalButton(false, "UI_ExitMatch", {this, [this] { ClaimLadder(1); }});
}

void MOBAMatchResult::ShowDefeat() {
    const Ref<MOBANormalResult> normal = m_View->NormalAnim();
    normal->PlayAnimDefeat();
    // Retrying skips ExitLostMatch, so from this panel a tournament run is reset only by the exit
    // button.
    normal->SetAdsButton(false, "UI_ESportsMatch_Resurgence_Button",
                         {this, &MOBAMatchResult::PlayRetryAdvert});
    normal->SetFailTipsText(m_Model.GetDefeatReason() + "\n" + ToLanguage("UI_MOBANormalLoseTips"));
    normal->SetGoods(false, {});
    normal->SetNormalButton(false, "UI_ExitMatch", {this, [this] { ExitLostMatch(true); }});
}

void MOBAMatchResult::PlayRetryAdvert() {
    AdsPlayManager::Reward().Play({this, [this] { m_Exits.retry(); }}, kRetryAd);
}

void MOBAMatchResult::ClaimStage(bool getDouble) {
    PayStage(getDouble);
    Hide();
    m_Exits.leave();
}

// Moving m_Claim into a local empties the member before the payment runs, so a repeat call finds
// nothing, and the local keeps the claim alive until it finishes.
void MOBAMatchResult::PayStage(bool getDouble) {
    // Once: the ad may answer after the player has left by the other button.
    if (const std::shared_ptr<DoubledClaim<ClaimedGoods>> claim = std::exchange(m_Claim, nullptr)) {
        if (getDouble)
            claim->Complete();
        else
            claim->Claim();
    }
}

// Makes the same rank comparison as ClaimLadder, and the two must stay alike. From 120, beating
// rank 90 reads as a climb to 90; beating rank 150 keeps 120.
std::string MOBAMatchResult::LadderWinLine() const {
    const int before = GameDataManager::MOBAUserData().ranking;
    const MOBALadderPerson& enemy = m_Model.ladderEnemy;
    // The claim takes the beaten opponent's rank when it is the better one.
    const int after = enemy && enemy->rank < before ? enemy->rank : before;
    // The level is held between 1 and 10 to form the text's key, so 0 reads Level1 and 12 reads
    // Level10.
    const std::string level =
        ToLanguage("UI_MOBALadder_Level" + std::to_string(std::clamp(MOBAModel::GetRankLevel(after), 1, 10)));
    const std::string rank = Format(ToLanguage("UI_Rank_Format1"), ShownCount(after));
    if (after == before)
        return Format(ToLanguage("UI_MOBALadderResult_Kept_Format2"), rank, level);
    const std::string from = before == MOBAUserData::kUnranked
                                 ? ToLanguage("UI_MOBALadderranking_NoRank")
                                 : Format(ToLanguage("UI_Rank_Format1"), ShownCount(before));
    return Format(ToLanguage("UI_MOBALadderResult_Climb_Format3"), from, rank, level);
}

void MOBAMatchResult::ClaimLadder(int factor) {
    // The flag is set before paying, so an ad that answers after the plain button adds no goods,
    // and neither does a second press.
    if (!std::exchange(m_LadderClaimed, true)) {
        GetGoodsAwardsOperation claim(m_LadderGoods);
        claim.mul = factor;
        claim.ClaimAwards();
        const MOBALadderPerson enemy = m_Model.ladderEnemy;
        // The winner is read from the model again, since factor says only how much is paid; a loss
        // leaves the rank alone.
        const bool won = m_Model.GetIfBlueProgressBigger();
        // The rank's own action keeps the best, saves and reports it.
        if (won && enemy && enemy->rank < GameDataManager::MOBAUserData().ranking)
            m_Model.MOBALadderRank.Set(enemy->rank);
    }
    Hide();
    m_Exits.leave();
}

void MOBAMatchResult::ExitLostMatch(bool resetTournament) {
    // Only a tournament's own defeat ends its run: a ladder or practice match leaves it as it is.
    if (resetTournament && m_Model.GetCurrentGameType() == MOBAGameTyep::Normal)
        GameDataManager::ESportsMatchUserData().ResetMatch();
    Hide();
    m_Exits.leave();
}

void MOBAMatchResult::Hide() {
    if (m_View)
        m_View->NormalAnim()->Hide();
}

} // namespace quorin
