/*
 * Wraps the guessing game in popups and makes sure that the award is granted before the caller
 * hears of a win. SetData fills the popup and leaves it at the start button; OnClickStart swaps
 * that for the game, whose result lands in OnGameResult. A win hands the goods and the pending
 * callback over to the claim popup, while a loss or an early close is reported from Closed. The
 * claim popup grants its goods as it closes, whichever button closed it.
 */
#include "characters/special/popups/Pop_FindStudent.h"

#include "characters/special/popups/FindStudentGame.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/ads/AdsRewardBase.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_FindStudent)
REGISTER_COMPONENT(Pop_FindStudentClaimAward)
REGISTER_COMPONENT(Pop_FindStudentFail)
REGISTER_ACTION(Pop_FindStudentFail, Close)

void Pop_FindStudent::SetData(const std::string& rightID, const std::string& err2, const std::string& err3,
                              std::vector<DefaultGoods> goodsAwards, Callback<bool> onComplete) {
    onCompleteAll = std::move(onComplete);
    m_Game->SetCharacters(rightID, err2, err3);
    // The faces are set but kept hidden until the start button is tapped, so they cannot be
    // studied before the clock runs.
    m_Game->ToggleVisible(false);
    m_Goods = std::move(goodsAwards);
    m_GoodsAwards->SetGoods(m_Goods);
    m_AnswerChoosePannel->SetActive(false);
    m_Button->GetNode().SetActive(true);
}

void Pop_FindStudent::Opened() {
    m_IsGameSuc = false;
    m_Button->SetNormalText("UI_PopFindStudent_Start");
}

void Pop_FindStudent::OnEnable() {
    PopBase::OnEnable();
    m_Button->onClick.Add(this, &Pop_FindStudent::OnClickStart);
}

void Pop_FindStudent::OnDisable() {
    m_Button->onClick.Remove(this, &Pop_FindStudent::OnClickStart);
    PopBase::OnDisable();
}

void Pop_FindStudent::OnClickStart() {
    // With the button gone, a running round cannot be started over for fresh time.
    m_Button->GetNode().SetActive(false);
    m_AnswerChoosePannel->SetActive(true);
    m_Game->ToggleVisible(true);
    m_Game->StartGame({this, &Pop_FindStudent::OnGameResult});
}

void Pop_FindStudent::OnGameResult(bool isSuc) {
    // Stored before Close, because Closed reads it to decide whether the callback is still its own
    // to call.
    m_IsGameSuc = isSuc;
    if (isSuc) {
        const auto award =
            PopManager::Instance().Open<Pop_FindStudentClaimAward>(PopName::Pop_FindStudentClaimAward);
        if (award) {
            award->SetAwards(m_Goods);
            // The win is reported when the claim popup closes, not here. Taking the callback out
            // of the field as it is called keeps it to one report.
            award->SetOnCloseCallback({this, [this] { std::exchange(onCompleteAll, nullptr)(true); }});
        }
    } else {
        PopManager::Instance().Open(PopName::Pop_FindStudentFail);
    }
    Close();
}

void Pop_FindStudent::Closed() {
    // A game left half-played is lost there and then: its clock must not bring the failure up later.
    m_Game->StopGame();
    // After a win the callback belongs to the claim popup, so it must not be answered with false
    // here.
    if (!m_IsGameSuc && onCompleteAll)
        std::exchange(onCompleteAll, nullptr)(false);
}

void Pop_FindStudentClaimAward::SetAwards(std::vector<DefaultGoods> goods) {
    // The goods are shown before they are moved into m_Goods, since the parameter is left without
    // them afterwards.
    m_GoodsGroup->SetGoods(goods);
    m_Goods = std::move(goods);
    m_Button->SetNormalText("UI_PopFindStudentClaim_Claim");
    m_ButtonAds->SetRewardText("UI_PopFindStudentClaim_Double");
}

void Pop_FindStudentClaimAward::OnEnable() {
    PopBase::OnEnable();
    m_Button->onClick.Add(this, &Pop_FindStudentClaimAward::Close);
    m_ButtonAds->onClick.Add(this, &Pop_FindStudentClaimAward::OnClickAds);
}

void Pop_FindStudentClaimAward::OnDisable() {
    m_Button->onClick.Remove(this, &Pop_FindStudentClaimAward::Close);
    m_ButtonAds->onClick.Remove(this, &Pop_FindStudentClaimAward::OnClickAds);
    PopBase::OnDisable();
}

void Pop_FindStudentClaimAward::OnClickAds() {
    AdsPlayManager::Reward().Play({this, &Pop_FindStudentClaimAward::OnWatched},
                                  "Ads_Reward_FindStudentDouble");
}

void Pop_FindStudentClaimAward::OnWatched() {
    // The flag has to be up before Close, as Closed picks the multiplier from it: 2 after the
    // advert, 1 after the plain button.
    m_AdsFlag = true;
    Close();
}

// Emptying m_Goods while reading it means that a second close without new awards grants nothing.
void Pop_FindStudentClaimAward::Closed() {
    // The close callback, which goes on with the teacher's scene, runs after this grant.
    if (auto goods = std::exchange(m_Goods, std::nullopt)) {
        GetGoodsAwardsOperation claim(std::move(*goods));
        claim.mul = m_AdsFlag ? 2 : 1;
        claim.ClaimAwards();
    }
}

} // namespace quorin
