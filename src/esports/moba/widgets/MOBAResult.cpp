/*
 * Drives two panels for the end of a match. The normal panel is first given its goods, texts and
 * button callbacks; PlayAnimWinner or PlayAnimDefeat then starts Enter, which plays the entrance,
 * brings in the buttons and finally lets clicks through. SetGoods has to come before those buttons
 * appear, because it decides whether a win offers the advert. The trophy panel waits for
 * ShowAwards, after which a press closes it and reports back.
 */
#include "esports/moba/widgets/MOBAResult.h"

#include "core/audio/MAudioManager.h"
#include "core/input/InputManager.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(MOBANormalResult)
REGISTER_COMPONENT(MOBATrophyResult)
REGISTER_COMPONENT(MOBAResult)
REGISTER_ACTION(MOBATrophyResult, ShowAwards)

void MOBANormalResult::PlayState(std::string_view state) {
    if (m_ResultAnim && m_ResultAnim->IsActiveAndEnabled() && m_ResultAnim->HasState(state))
        m_ResultAnim->Play(state, Animator::kAnyLayer, 0);
}

void MOBANormalResult::PlayAnimWinner() {
    // Two entrances running at once would switch the same groups and buttons against each other.
    m_Enter.Stop();
    MAudioManager::Instance().PlaySound("SoundEffect_MOBA_GameWin_Enter");
    // A routine starts only on a node that is shown.
    MToggleVisible(true);
    m_Enter = StartRoutine(Enter(true));
}

void MOBANormalResult::PlayAnimDefeat() {
    m_Enter.Stop();
    MAudioManager::Instance().PlaySound("SoundEffect_MOBA_GameLose_Enter");
    MToggleVisible(true);
    m_Enter = StartRoutine(Enter(false));
}

Routine MOBANormalResult::Enter(bool isWin) {
    // The buttons of both outcomes go, so none is left over from an earlier result.
    m_WinAdsButton->GetNode().SetActive(false);
    m_WinNormaltButton->GetNode().SetActive(false);
    m_FailAdsButton->GetNode().SetActive(false);
    m_FailNormaltButton->GetNode().SetActive(false);
    m_WinGroup->SetActive(isWin);
    m_FailGroup->SetActive(!isWin);
    m_ReadyToClick = false;
    MToggleVisible(true);
    PlayState("MOBA_GameWinLose_Idle");
    // Without these waits the idle and entrance states would be asked for in the same frame, and
    // idle would have no time to take hold.
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    PlayState(isWin ? "MOBA_GameWin_Enter" : "MOBA_GameLose_Enter");
    co_await WaitSeconds(isWin ? kWinEnterSeconds : kLoseEnterSeconds);
    // Doubling nothing is no offer: a win that pays nothing shows only its claim, in the middle.
    const bool offersAdvert = !isWin || m_WinPays;
    (isWin ? m_WinAdsButton->GetNode() : m_FailAdsButton->GetNode()).SetActive(offersAdvert);
    if (isWin) {
        Node& claim = m_WinNormaltButton->GetNode();
        // Read once, before the first move. Read again after a win without an advert, it would
        // give the centred place, and the claim could not go back beside the advert.
        if (!m_PairedClaimAt)
            m_PairedClaimAt = claim.GetAnchoredPosition();
        // A paired place of (160, -300) is used as it is beside the advert and becomes (0, -300)
        // without one.
        claim.SetAnchoredPosition(offersAdvert ? *m_PairedClaimAt : Vec2(0, m_PairedClaimAt->y));
    }
    (isWin ? m_WinNormaltButton->GetNode() : m_FailNormaltButton->GetNode()).SetActive(true);
    PlayState(isWin ? "MOBA_GameWin_Loop" : "MOBA_GameLose_Loop");
    // Raised last, so the callbacks wired to the buttons do nothing during the entrance.
    m_ReadyToClick = true;
}

void MOBANormalResult::SetFailTips(const std::string& lanID) {
    m_TipsText->SetTextId(TextId(lanID));
}

void MOBANormalResult::SetFailTipsText(const std::string& text) {
    m_TipsText->SetText(text);
}

void MOBANormalResult::SetAdsButton(bool isWin, const std::string& adsButtonTextID, Callback<> onClick) {
    PreinstallButton& button = isWin ? *m_WinAdsButton : *m_FailAdsButton;
    button.SetRewardText(adsButtonTextID);
    // Listeners are added here and dropped together in Hide, so a new result is wired after the
    // old one is hidden.
    button.onClick.Add(this, [this, onClick] {
        if (m_ReadyToClick)
            onClick();
    });
}

void MOBANormalResult::SetNormalButton(bool isWin, const std::string& buttonTextID, Callback<> onClick) {
    (isWin ? m_WinNormaltButtonText : m_FailNormaltButtonText)->SetTextId(TextId(buttonTextID));
    (isWin ? m_WinNormaltButton : m_FailNormaltButton)->onClick.Add(this, [this, onClick] {
        if (m_ReadyToClick)
            onClick();
    });
    m_DefaultBackgroundButton->onClick.Add(this, [] {});
}

void MOBANormalResult::SetGoods(bool isWin, const std::vector<DefaultGoods>& goods) {
    // A list holding nothing but empty goods counts as paying nothing, the same as an empty list.
    m_WinPays =
        isWin && std::ranges::any_of(goods, [](const DefaultGoods& each) { return !each.IsEmptyGoods(); });
    if (isWin) {
        m_WinGoods->SetGoods(goods);
        // The other side is emptied so that goods from an earlier result do not linger there.
        m_FailGoods->SetGoods({});
        return;
    }
    m_WinGoods->SetGoods({});
    m_FailGoods->SetGoods(goods);
    // The first entry decides whether the frames show.
    const bool visible = !goods.empty() && !goods.front().IsEmptyGoods();
    for (const Ref<Node>& frame : m_GoodsVisible)
        frame->SetActive(visible);
    // Without goods the tip stands in the middle of the room that it shares with them, not over a gap.
    Node& tips = m_TipsText->GetNode();
    // Place and size are kept from the first loss, because the lines below overwrite both.
    // Measured afresh, the tip would grow again with every loss without goods.
    if (!m_TipsOverGoodsAt)
        m_TipsOverGoodsAt = tips.GetAnchoredPosition();
    if (!m_TipsSize)
        m_TipsSize = tips.GetSizeDelta();
    Vec2 at = *m_TipsOverGoodsAt;
    Vec2 size = *m_TipsSize;
    if (!visible && !m_GoodsVisible.empty()) {
        // The room is the tip's own: what lost the match reads at a size for reading, over up to four lines.
        const Node& frame = *m_GoodsVisible.front();
        // The sums take both nodes as centred on their positions. A tip at 40 with height 60 has
        // its top at 70; a frame at -50 with height 80 has its bottom at -90. The tip then moves
        // to -10, and its height is 160 or 60 times the growth factor, whichever is less.
        const float top = at.y + size.y / 2;
        const float bottom = frame.GetAnchoredPosition().y - frame.GetSizeDelta().y / 2;
        at.y = (top + bottom) / 2;
        size.y = std::min(top - bottom, size.y * kTipsGrowthWithoutGoods);
    }
    tips.SetAnchoredPosition(at);
    tips.SetSizeDelta(size);
}

void MOBANormalResult::MToggleVisible(bool visible) {
    GetNode().SetActive(visible);
}

void MOBANormalResult::RemoveListeners() {
    m_DefaultBackgroundButton->onClick.Clear();
    m_WinAdsButton->onClick.Clear();
    m_WinNormaltButton->onClick.Clear();
    m_FailAdsButton->onClick.Clear();
    m_FailNormaltButton->onClick.Clear();
}

void MOBANormalResult::SetWinLine(const std::string& text) {
    // The line is optional in the layout, and an empty text hides it.
    if (!m_WinLine)
        return;
    m_WinLine->SetText(text);
    m_WinLine->GetNode().SetActive(!text.empty());
}

void MOBANormalResult::Hide() {
    SetWinLine({});
    // Stopped before the flag is lowered, so that no entrance can raise it again on a hidden
    // panel.
    m_Enter.Stop();
    m_ReadyToClick = false;
    RemoveListeners();
    MToggleVisible(false);
}

void MOBATrophyResult::OnEnable() {
    // Input is heard just while the panel is enabled; OnDisable has to remove the same two
    // handlers.
    InputManager::Instance().onPress.Add(this, &MOBATrophyResult::OnPress);
    InputManager::Instance().onDragUpdate.Add(this, &MOBATrophyResult::OnDrag);
}

void MOBATrophyResult::OnDisable() {
    InputManager::Instance().onPress.Remove(this, &MOBATrophyResult::OnPress);
    InputManager::Instance().onDragUpdate.Remove(this, &MOBATrophyResult::OnDrag);
}

void MOBATrophyResult::SetAnim(const SpriteName& trophyIcon, const std::vector<DefaultGoods>& goods) {
    if (!trophyIcon.IsEmpty())
        m_TrophyIcon->SetSprite(trophyIcon);
    m_Goods->SetGoods(goods);
}

void MOBATrophyResult::PlayAnim(Callback<> onAwardsShown, Callback<bool> onComplete) {
    // The callbacks are stored before the nodes are switched on, so they are in place when the
    // animation begins.
    m_OnAwardsShown = std::move(onAwardsShown);
    _onComplete = std::move(onComplete);
    m_IsAnimStart = true;
    GetNode().SetActive(true);
    m_TrophyAnimator->GetNode().SetActive(true);
    m_TrophyAnimator->SetBool("IsHold", false);
    // Lowered again for a replay; until ShowAwards raises it, presses do not close the panel.
    m_TrophyAnimator->SetBool("ShowAwards", false);
}

void MOBATrophyResult::ShowAwards() {
    if (m_TrophyAnimator)
        m_TrophyAnimator->SetBool("ShowAwards", true);
    // Taken out of the member before the call, so it runs once for each PlayAnim even if
    // ShowAwards is reached again.
    const Callback<> shown = std::exchange(m_OnAwardsShown, {});
    shown();
}

bool MOBATrophyResult::IsShowingAwards() const {
    // The animator's own flag is what tells that the awards are out, so no second copy of that
    // state has to be kept in step.
    return m_IsAnimStart && m_TrophyAnimator && m_TrophyAnimator->IsActiveAndEnabled() &&
           m_TrophyAnimator->GetBool("ShowAwards");
}

void MOBATrophyResult::OnPress(bool isDown) {
    if (isDown && IsShowingAwards())
        FinishPlay();
}

void MOBATrophyResult::OnDrag(Vec2 delta) {
    // Sideways movement is ignored; the animator gets the vertical part of the latest drag.
    if (m_TrophyAnimator && m_TrophyAnimator->IsActiveAndEnabled())
        m_TrophyAnimator->SetFloat("DragVertical", delta.y);
}

void MOBATrophyResult::FinishPlay() {
    // The callback is taken out and the panel put away before the call, so a callback that starts
    // PlayAnim again does not have its new state wiped.
    const Callback<bool> done = std::move(_onComplete);
    _onComplete = {};
    m_IsAnimStart = false;
    m_TrophyAnimator->GetNode().SetActive(false);
    GetNode().SetActive(false);
    done(false);
}

} // namespace quorin
