/*
 * Shows what a city's flagship earned offline and pays it out, plainly or doubled after an advert.
 * The App's SubbranchOfflineClaim holds the sum and the city, not the popup: Open starts the
 * claim, AddOfflineAwardInfo adds to it, Refresh reads it and the two buttons settle it. The claim
 * has to be started before the popup opens, because OnEnable draws from it at once.
 */
#include "subbranch/popups/Pop_SubbranchClaimOffline.h"

#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/rules/SubbranchOfflineClaim.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchClaimOffline)

namespace {

SubbranchOfflineClaim& Claim() {
    return App::Get<SubbranchOfflineClaim>();
}

// Looks the popup up anew on each call and gives an empty Ref unless it is active and opening, so
// that no caller holds on to one that has closed.
Ref<Pop_SubbranchClaimOffline> Shown() {
    const Ref<PopBase> pop = PopManager::Instance().GetActive(PopName::SubbranchClaimPlaceAwardOfflineView);
    return pop && pop->IsOpening() ? pop.As<Pop_SubbranchClaimOffline>() : Ref<Pop_SubbranchClaimOffline>();
}

} // namespace

Ref<Pop_SubbranchClaimOffline> Pop_SubbranchClaimOffline::Open(SubbranchCity city, std::int64_t targetTime,
                                                               std::int64_t award) {
    Claim().Start(city, targetTime, award);
    return PopManager::Instance().Open<Pop_SubbranchClaimOffline>(
        PopName::SubbranchClaimPlaceAwardOfflineView);
}

bool Pop_SubbranchClaimOffline::AddOfflineAwardInfo(std::int64_t targetTime) {
    const Ref<Pop_SubbranchClaimOffline> pop = Shown();
    // False means that the claim was left untouched.
    if (!pop)
        return false;
    Claim().AddOfflineAwardInfo(targetTime);
    pop->Refresh();
    return true;
}

void Pop_SubbranchClaimOffline::OnEnable() {
    PopBase::OnEnable();
    m_NormalButton->SetNormalText("领取");
    m_AdsButton->SetRewardText("收益x2");
    m_NormalButton->onClick.Add(this, &Pop_SubbranchClaimOffline::OnNormalClaim);
    m_AdsButton->onClick.Add(this, &Pop_SubbranchClaimOffline::OnDoubledClaim);
    Refresh();
}

void Pop_SubbranchClaimOffline::OnDisable() {
    PopBase::OnDisable();
    m_NormalButton->onClick.Remove(this, &Pop_SubbranchClaimOffline::OnNormalClaim);
    m_AdsButton->onClick.Remove(this, &Pop_SubbranchClaimOffline::OnDoubledClaim);
}

void Pop_SubbranchClaimOffline::Refresh() {
    // The enumerator's own name serves as the language key of the city.
    const std::string city = ToLanguage(EnumName(Claim().GetCity()));
    m_Topic->SetText(Format(ToLanguage("UI_OfflineIncomeTitle_Format1"), city));
    m_IntroduceText->SetText(Format(ToLanguage("UI_OfflineIncome_Format1"), city));
    m_DiamondText->SetText("<sprite=icon_diamond/>x" + ToBigNumStr(Claim().Sum()));
}

void Pop_SubbranchClaimOffline::OnNormalClaim() {
    Claim().NormalClaim();
    AfterClaim();
    Close();
}

void Pop_SubbranchClaimOffline::OnDoubledClaim() {
    // Begun before Play, so that the claim is already prepared whenever the reward callback runs.
    // The popup isn't closed here, unlike after a plain claim: it stays until the reward arrives.
    Claim().BeginDoubledClaim();
    // The reward may come after the popup closed: it is paid from the claim, which outlives it.
    const AdsRewardPlayResult played =
        AdsPlayManager::Reward().Play(Callback<>::Unowned([] {
                                          Claim().CompleteDoubledClaim();
                                          AfterClaim();
                                          // Closes only if the payment left offLineGetModelL
                                          // empty; otherwise the popup stays and draws the sum
                                          // that remains.
                                          if (const auto pop = Shown()) {
                                              if (Claim().offLineGetModelL().empty())
                                                  pop->Close();
                                              else
                                                  pop->Refresh();
                                          }
                                      }),
                                      "看广告双倍领取放置收益");
    // Any other result takes back the begun doubling, so that the claim can be settled again by
    // either button.
    if (played != AdsRewardPlayResult::Suc)
        Claim().CancelDoubledClaim();
}

void Pop_SubbranchClaimOffline::AfterClaim() {
    // With no flagship found there is nothing to redraw, and the payment stands regardless.
    if (const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find())
        flagship->RefreshView(true);
}

} // namespace quorin
