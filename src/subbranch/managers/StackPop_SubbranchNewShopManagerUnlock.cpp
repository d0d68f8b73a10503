/*
 * Plays reveals of managers and shards one at a time from a queue held by App. Open adds a request
 * at the back and opens the popup unless it is already up; OnEnable takes the front request and
 * passes it to Play, and Closed reopens the popup while requests remain. Play fills the widgets
 * and starts a coroutine that brings in the buttons or the closing hint after a wait. Where shards
 * may be doubled, a shared claim passes from Play to whichever of the two buttons is tapped.
 */
#include "subbranch/managers/StackPop_SubbranchNewShopManagerUnlock.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventCenter.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "screens/buttons/ShareButton.h"
#include "subbranch/managers/SubbranchShopManagerFigure.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <deque>

namespace quorin {

REGISTER_COMPONENT(StackPop_SubbranchNewShopManagerUnlock)

namespace {

constexpr float kCardAfter = 2.0f;
constexpr float kHintAfterCard = 1.5f;
constexpr float kDebrisFromElsewhere = 2.0f;
constexpr float kDebrisFromHiring = 3.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

/// Shards granted while a reveal is shown, in the order they came.
struct WaitingReveals {
    std::deque<std::pair<std::string, SubbranchFindShopManagerInfo>> list;
};

} // namespace

Ref<StackPop_SubbranchNewShopManagerUnlock>
StackPop_SubbranchNewShopManagerUnlock::Open(const std::string& shopManagerID,
                                             const SubbranchFindShopManagerInfo& info) {
    // An id without a row is turned away before it is queued, because Play would stop at it with
    // m_CanClose still false.
    if (!GameDataManager::ShopManagerCfgs().FindConfig(shopManagerID)) {
        LLog::e("分店", "尝试播放解锁动画，但未发现id=" + shopManagerID + "的配置");
        return {};
    }
    // The rules run without a screen as well, in which case there is nobody to show.
    if (!UIManager::Find())
        return {};
    App::Get<WaitingReveals>().list.emplace_back(shopManagerID, info);
    // A popup already up is returned as it is, still showing its earlier reveal; the new request
    // waits in the queue until Closed reaches it.
    if (const auto shown = StackPopManager::Instance().GetInstance<StackPop_SubbranchNewShopManagerUnlock>(
            StackPopEnum::StackPop_SubbranchNewShopManagerUnlock))
        return shown;
    return StackPopManager::Instance().Open<StackPop_SubbranchNewShopManagerUnlock>(
        StackPopEnum::StackPop_SubbranchNewShopManagerUnlock);
}

void StackPop_SubbranchNewShopManagerUnlock::OnEnable() {
    StackPopBase::OnEnable();
    m_Backdrop->onClick.Add(this, &StackPop_SubbranchNewShopManagerUnlock::OnBackdrop);
    m_HintButton->onClick.Add(this, &StackPop_SubbranchNewShopManagerUnlock::OnBackdrop);
    m_NormalBtn->onClick.Add(this, &StackPop_SubbranchNewShopManagerUnlock::OnNormalGet);
    m_DoubleBtn->onClick.Add(this, &StackPop_SubbranchNewShopManagerUnlock::OnDoubleGet);
    auto& waiting = App::Get<WaitingReveals>().list;
    if (waiting.empty()) {
        // Opened by itself, as the screens' gallery does: the first manager of the table.
        const auto& managers = GameDataManager::ShopManagerCfgs().DesList();
        if (!managers.empty())
            waiting.emplace_back(
                managers.front().ID,
                SubbranchFindShopManagerInfo{.goodsId = managers.front().UnlockGoodsID, .count = 1});
    }
    if (waiting.empty())
        return;
    // Copied out before pop_front, which destroys the element that both fields are read from.
    Pending next{.id = waiting.front().first, .info = waiting.front().second};
    waiting.pop_front();
    Play(next);
}

void StackPop_SubbranchNewShopManagerUnlock::OnDisable() {
    StackPopBase::OnDisable();
    m_Backdrop->onClick.RemoveAllOf(this);
    m_HintButton->onClick.RemoveAllOf(this);
    m_NormalBtn->onClick.RemoveAllOf(this);
    m_DoubleBtn->onClick.RemoveAllOf(this);
    m_Pulse.Kill();
    StopAllRoutines();
}

void StackPop_SubbranchNewShopManagerUnlock::Closed() {
    m_Pulse.Kill();
    // Sent for each reveal that closes, not once for the whole queue: three waiting grants send it
    // three times.
    EventCenter::SendEvent("NewShopManagerUnlockViewClose");
    // The next reveal opens once this one has gone.
    if (!App::Get<WaitingReveals>().list.empty())
        StackPopManager::Instance().Open(StackPopEnum::StackPop_SubbranchNewShopManagerUnlock);
}

void StackPop_SubbranchNewShopManagerUnlock::Play(const Pending& shown) {
    m_Shown = shown;
    m_CanClose = false;
    const ShopManagerCfg* config = GameDataManager::ShopManagerCfgs().FindConfig(shown.id);
    if (!config)
        return;
    m_Topic->SetText(ToLanguage(shown.info.isDebris ? "UI_ShopManagerDebris_Topic" : "个人简历"));
    m_Face->SetSprite(config->IconResName);
    m_DebrisFace->SetSprite(config->IconResName);
    m_Figure->Show(config->ItemPrefab);
    m_RankIcon->SetSprite(SubbranchShopManagerLooks::RankSprite(config->Rank));
    m_DebrisRank->SetSprite(SubbranchShopManagerLooks::DebrisSprite(config->Rank));
    m_TextName->SetText(SubbranchShopManagerLooks::ColouredName(ToLanguage(config->Name), config->Rank));
    m_TextDes->SetText(ToLanguage(config->Introduce));
    m_Halo->SetColor(SubbranchShopManagerLooks::RankEffColor(config->Rank));
    // The résumé quotes the starting values, the first row and the skill at level 1. The test is
    // needed because front() on an empty list is undefined.
    if (!config->Lv.empty()) {
        const ShopManagerCfg_Lv& first = config->Lv.front();
        m_Business->SetText(SubbranchShopManagerLooks::AttributeText("Business", first.Business));
        m_Negotiate->SetText(SubbranchShopManagerLooks::AttributeText("Negotiate", first.Negotiate));
        m_Management->SetText(SubbranchShopManagerLooks::AttributeText("Management", first.Management));
        if (const auto skill = SubbranchShopManagerUtility::SkillAt(*config, 1))
            m_SkillText->SetText(SubbranchShopManagerUtility::GetSkillFormat2(*skill, false));
    }
    m_CountText->SetText(Format("x{0}", ShownCount(shown.info.count)));
    m_HintButton->GetNode().SetActive(false);
    m_ShareButton->GetNode().SetActive(false);
    m_ShareButton->SetShareInfo(ToLanguage(config->Name));
    m_DoubleBtn->GetNode().SetActive(false);
    m_NormalBtn->GetNode().SetActive(false);
    m_Card->SetActive(false);
    m_DebrisCard->SetActive(shown.info.isDebris);
    // A routine left from an earlier reveal would otherwise bring its buttons or hint into this
    // one.
    StopAllRoutines();
    if (!shown.info.isDebris) {
        StartRoutine(RevealManager());
        return;
    }
    // Both flags are needed. Shards from the hiring screen get no offer even if isDoubleDebris is
    // set, and end with the tap hint instead.
    const bool offerDouble = shown.info.isNormal && shown.info.isDoubleDebris;
    // Dropped even when nothing is offered, so that the buttons cannot act on the claim of an
    // earlier reveal.
    m_Claim.reset();
    if (offerDouble) {
        using Claim = DoubledClaim<ClaimedGoods>;
        // Shared ownership lets the advert's callback in OnDoubleGet keep the claim after this
        // popup has let go of it.
        m_Claim = std::make_shared<Claim>(PayClaimedGoods, Claim::Rule::TopUp);
        m_Claim->OfferPaid({.goods = {DefaultGoods(shown.info.goodsId, shown.info.count)}});
    }
    // Shards from hiring wait 3.5 seconds and others 2. An offer implies isNormal, so the wait
    // that RevealDebris picks for offers is the same 2 seconds.
    StartRoutine(RevealDebris(shown.info.isNormal ? kDebrisFromElsewhere : kDebrisFromHiring, offerDouble));
}

// The card appears at 2 seconds, and the sound, share button and hint at 3.5. Taps on the backdrop
// do nothing until that last step, since only ShowCloseHintText sets m_CanClose.
Routine StackPop_SubbranchNewShopManagerUnlock::RevealManager() {
    co_await WaitSeconds(kCardAfter);
    m_Card->SetActive(true);
    Tweens::PunchScale(*m_Card, {0.12f, 0.12f}, 0.4f);
    co_await WaitSeconds(kHintAfterCard);
    MAudioManager::Instance().PlaySound("SoundEffect_TrophyLift");
    // It keeps out of sight by itself where the phone cannot share.
    m_ShareButton->GetNode().SetActive(true);
    ShowCloseHintText("点击任意地方领取");
}

// With an offer m_CanClose stays false, so a tap on the backdrop cannot close the popup and the
// player has to choose one of the two buttons.
Routine StackPop_SubbranchNewShopManagerUnlock::RevealDebris(float wait, bool offerDouble) {
    co_await WaitSeconds(offerDouble ? kDebrisFromElsewhere : wait);
    if (!offerDouble) {
        ShowCloseHintText("点击任意地方领取");
        co_return;
    }
    m_DoubleBtn->GetNode().SetActive(true);
    m_DoubleBtn->SetRewardText("双倍领取");
    m_NormalBtn->GetNode().SetActive(true);
}

void StackPop_SubbranchNewShopManagerUnlock::ShowCloseHintText(std::string_view textID) {
    m_CanClose = true;
    m_CloseHintText->SetText(ToLanguage(textID));
    m_HintButton->GetNode().SetActive(true);
    Node& hint = m_HintButton->GetNode();
    // A pulse killed halfway may leave the hint anywhere between 1 and 1.1. Starting again from 1
    // keeps the swing at full width: half a second up, half a second back, until the tween is
    // killed.
    hint.SetScale(1);
    m_Pulse.Kill();
    m_Pulse = Tweens::Scale(hint, kPulseScale, kPulseSeconds)
                  .SetEase(Ease::OutSine)
                  .SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void StackPop_SubbranchNewShopManagerUnlock::OnBackdrop() {
    if (m_CanClose)
        Close();
}

void StackPop_SubbranchNewShopManagerUnlock::OnNormalGet() {
    // Taking the claim out of the member means that it is claimed once at most; a second tap finds
    // null and only repeats the message and the closing.
    if (const auto claim = std::exchange(m_Claim, nullptr))
        claim->Claim();
    TellPlayer("领取成功");
    Close();
}

void StackPop_SubbranchNewShopManagerUnlock::OnDoubleGet() {
    // Emptying the member makes a second tap return before it can start another advert.
    const std::shared_ptr<DoubledClaim<ClaimedGoods>> claim = std::exchange(m_Claim, nullptr);
    if (!claim)
        return;
    // The advert's reward is the shards', whether or not this reveal is still shown.
    claim->Begin();
    // The callback holds the claim by value and nothing of the popup, which closes below without
    // waiting for the reward.
    const AdsRewardPlayResult played = AdsPlayManager::Reward().Play(Callback<>::Unowned([claim] {
                                                                         claim->Complete();
                                                                         TellPlayer("双倍领取成功");
                                                                     }),
                                                                     "碎片分店看广告双倍领取");
    // Any other result withdraws the claim begun above. After Suc it stays open for the callback
    // to complete.
    if (played != AdsRewardPlayResult::Suc)
        claim->Cancel();
    Close();
}

} // namespace quorin
