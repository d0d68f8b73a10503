/*
 * Shows the two sponsor offers, claims their gifts and plays the reveal, and also drives the HUD
 * dot and the list of possible gifts. The counts and waits come from `NewSponsorController`; the
 * page keeps no copy and asks again at each redraw and click. A claim goes from the button,
 * through an advert where one is due, to `Claim`, which has the controller grant the goods and
 * then hands the reveal a callback. That callback shows the granted goods when the reveal is
 * tapped away or the popup closes.
 */
#include "esports/popups/Pop_NewSponsor.h"

#include "config/esports/SponsorCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "economy/CenterMessages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/operations/NewSponsorController.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "screens/bag/Bottom_Bag.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(SponsorReadyDot)
REGISTER_COMPONENT(Sponsor_MagnifyingGlass)
REGISTER_COMPONENT(NewSponsor_Item)
REGISTER_COMPONENT(ESportsSponsorAnimation)
REGISTER_COMPONENT(Pop_NewSponsor)

void SponsorReadyDot::OnEnable() {
    StartRoutine(Watch());
}

Routine SponsorReadyDot::Watch() {
    // The wait runs out by the clock, so the dot looks again every second.
    constexpr float kLookSeconds = 1;
    // The first look comes before the first wait, so the dot is right as soon as the component is
    // enabled. With 2 free sponsors and 30 seconds left it is hidden; once the remaining time is
    // 0, the next look shows it.
    while (true) {
        m_Dot->SetActive(NewSponsorController::GetCurrentFreeCount() > 0 &&
                         NewSponsorController::GetRecoverNextTimeRemain() <= 0);
        co_await WaitSeconds(kLookSeconds);
    }
}

namespace {

constexpr float kRevealSeconds = 2;
constexpr int kGridCells = 24;

} // namespace

void Sponsor_MagnifyingGlass::OnEnable() {
    Button_->onClick.Add(this, &Sponsor_MagnifyingGlass::OnClick);
}

void Sponsor_MagnifyingGlass::OnDisable() {
    Button_->onClick.RemoveAllOf(this);
}

void Sponsor_MagnifyingGlass::OnClick() {
    const auto grid =
        StackPopManager::Instance().Open<StackPop_ItemsGrid_4>(StackPopEnum::StackPop_ItemsGrid_4);
    if (!grid)
        return;
    grid->GetTopic().SetTextId(TextId("UI_PopESporstSponsor_AwardsGrid_Topc"));
    ItemDatas goods;
    if (SponsorType_ == ESportsSponsorType::Null) {
        LLog::e("电竞", "未配置点击放大镜后需要显示的奖励类型");
    } else {
        // Several rows may give the same goods, so an ID already listed is skipped. Rows giving A,
        // B, A yield A, B, in the order of the config.
        std::vector<std::string> seen;
        for (const SponsorCfg& row : GameDataManager::SponsorCfgs().DesList()) {
            if (!row.IsType(SponsorType_) || std::ranges::find(seen, row.GoodsID) != seen.end())
                continue;
            seen.push_back(row.GoodsID);
            goods.emplace_back(DefaultGoods(row.GoodsID, -1));
        }
    }
    // Runs for an unset type too, with an empty list.
    grid->GetBagGrid().SetData(goods, kGridCells);
}

// Puts both animator parameters back to their start values first, since the last reveal left them
// set, then shows the node and starts the timed part in `IShow`.
void ESportsSponsorAnimation::PlaySponsorAnim(PlayInfo playInfo) {
    MainAnimator_->SetBool(AnimParam_Bool_ShowSponsor, false);
    MainAnimator_->SetInteger(AnimParam_Int_SponsorType, 0);
    MAudioManager::Instance().PlaySound("SoundEffect_Sponsor_Start");
    ToggleVisible(true);
    // Stored before the routine starts: `IShow` reads the sponsor type from it after its wait, and
    // `Accept` takes the callback from it.
    Info_ = std::move(playInfo);
    StartRoutine(IShow());
}

Routine ESportsSponsorAnimation::IShow() {
    MainAnimator_->SetBool(AnimParam_Bool_ShowSponsor, true);
    // The type is set only after this wait, so the animator gets the opening first and the kind of
    // sponsor 2 seconds later, together with the end sound.
    co_await WaitSeconds(kRevealSeconds);
    MAudioManager::Instance().PlaySound("SoundEffect_Sponsor_End");
    MainAnimator_->SetInteger(AnimParam_Int_SponsorType, static_cast<int>(Info_.sponsorType));
}

void ESportsSponsorAnimation::ToggleVisible(bool visible) {
    GetNode().SetActive(visible);
}

void ESportsSponsorAnimation::OnEnable() {
    CloseSponsorClickRange_->onClick.Add(this, &ESportsSponsorAnimation::Accept);
}

void ESportsSponsorAnimation::OnDisable() {
    CloseSponsorClickRange_->onClick.RemoveAllOf(this);
}

void ESportsSponsorAnimation::Accept() {
    // The callback is taken out of `Info_` before it runs, so a second call finds it empty and
    // just hides the node. `Closed` relies on this: it calls `Accept` whether or not a reveal is
    // on show.
    const Callback<> close = std::exchange(Info_.callBack, {});
    ToggleVisible(false);
    if (close)
        close();
}

Ref<Pop_NewSponsor> Pop_NewSponsor::Open() {
    return PopManager::Instance().Open<Pop_NewSponsor>(PopName::Pop_NewSponsor);
}

void Pop_NewSponsor::OnEnable() {
    PopBase::OnEnable();
    NormalSponsor_->GetMainButton().onClick.Add(this, &Pop_NewSponsor::OnClickNormal);
    SpecialSponsor_->GetMainButton().onClick.Add(this, &Pop_NewSponsor::OnClickSpecial);
    NewSponsorController::Instance().onClearCD.Add(this, &Pop_NewSponsor::UpdateItem);
    // The timer is given a function, not a number, so it can read the current remaining time
    // whenever it asks.
    NormalSponsor_->GetItemCD().Init(
        [] { return static_cast<float>(NewSponsorController::GetRecoverNextTimeRemain()); });
}

void Pop_NewSponsor::OnDisable() {
    NormalSponsor_->GetMainButton().onClick.RemoveAllOf(this);
    SpecialSponsor_->GetMainButton().onClick.RemoveAllOf(this);
    // `Find` is asked first, so nothing is unsubscribed when the controller is no longer there.
    if (App::Find<NewSponsorController>())
        NewSponsorController::Instance().onClearCD.RemoveAllOf(this);
    PopBase::OnDisable();
}

void Pop_NewSponsor::Opened() {
    ESportsSponsorAnimation_->ToggleVisible(false);
    UpdateItem();
}

void Pop_NewSponsor::Closed() {
    // Gifts on show are the player's already: leaving the popup shows them too.
    ESportsSponsorAnimation_->Accept();
}

void Pop_NewSponsor::UpdateItem() {
    UpdateNormal();
    UpdateSpecial();
}

// Picks one of three looks for the ordinary offer, and a wait comes before the free count: with 2
// free uses left but 40 seconds to go, the button offers to clear the wait. After the wait, 2 of 3
// free uses show as those two numbers, and 0 free uses turn the button into an advert claim.
void Pop_NewSponsor::UpdateNormal() {
    PreinstallButton& button = NormalSponsor_->GetMainButton();
    const bool waiting = NewSponsorController::GetRecoverNextTimeRemain() > 0;
    NormalSponsor_->GetItemCD().GetNode().SetActive(waiting);
    if (waiting) {
        button.SetRewardText("UI_Pop_NewSponsor_ItemNormal_Button_ClearCD");
        m_ShowIfFreeTimes0->SetActive(false);
        return;
    }
    const int free = NewSponsorController::GetCurrentFreeCount();
    m_ShowIfFreeTimes0->SetActive(free <= 0);
    if (free <= 0)
        button.SetRewardText("UI_Pop_NewSponsor_ItemNormal_ButtonAds");
    else
        button.SetNormalText(Format(ToLanguage("UI_Pop_NewSponsor_ItemNormal_Button_Format2"), free,
                                    NewSponsorController::GetFreeCountMax()));
}

void Pop_NewSponsor::UpdateSpecial() {
    PreinstallButton& button = SpecialSponsor_->GetMainButton();
    // The exclusive offer has no wait, but it shares the item type, so its timer is hidden.
    SpecialSponsor_->GetItemCD().GetNode().SetActive(false);
    const int need = NewSponsorController::GetSpSponsorNeedTimes();
    if (need <= 0)
        button.SetRewardText("UI_Pop_NewSponsor_ItemSpecial_ButtonAds");
    else
        button.SetDisableText(
            Format(ToLanguage("UI_Pop_NewSponsor_ItemSpecial_ButtonDisable_Format1"), need));
}

// Tests the same cases in the same order as `UpdateNormal`, so that a click does what the button
// says; change the two together. The values are read anew here, because the wait may have run out
// since the last redraw.
void Pop_NewSponsor::OnClickNormal() {
    if (NewSponsorController::GetRecoverNextTimeRemain() > 0) {
        AdsPlayManager::Reward().Play({this,
                                       [this] {
                                           NewSponsorController::Instance().ClearCD();
                                           UpdateItem();
                                       }},
                                      "Ads_Reward_SponsorClearnCD");
        return;
    }
    if (NewSponsorController::GetCurrentFreeCount() > 0) {
        NewSponsorController::ReleaseFreeCount();
        ClaimNormal();
        return;
    }
    AdsPlayManager::Reward().Play({this, [this] { ClaimNormal(); }}, "Ads_Reward_ClaimSponsorAds");
}

void Pop_NewSponsor::ClaimNormal() {
    Claim(NewSponsorController::GetSponsorAwards(ESportsSponsorType::NormalSponsor),
          ESportsSponsorType::NormalSponsor);
}

void Pop_NewSponsor::OnClickSpecial() {
    const int need = NewSponsorController::GetSpSponsorNeedTimes();
    if (need > 0) {
        TellPlayer(Format(ToLanguage("Msg_SpSponsor_Hint"), need));
        return;
    }
    // The goods are drawn before the advert starts and copied into its callback, so the claim
    // grants this draw however long the advert takes.
    const std::vector<DefaultGoods> goods =
        NewSponsorController::GetSponsorAwards(ESportsSponsorType::ExclusiveSponsor);
    AdsPlayManager::Reward().Play(
        {this, [this, goods] { Claim(goods, ESportsSponsorType::ExclusiveSponsor); }},
        "Ads_Reward_ExclusiveSponsor");
}

void Pop_NewSponsor::Claim(const std::vector<DefaultGoods>& goods, ESportsSponsorType type) {
    // Granted and saved before the reveal, which only shows them: the player may quit during it.
    std::optional<GrantedAwards> granted = NewSponsorController::Instance().ClaimSponsor(goods, type);
    // An empty result means that nothing was granted, so there is no reveal and the page stays as
    // it is.
    if (!granted)
        return;
    UpdateItem();
    ESportsSponsorAnimation_->GetGoodsItems().SetGoods(goods);
    // Both kinds reveal alike.
    ESportsSponsorAnimation_->PlaySponsorAnim(
        {ESportsSponsorType::NormalSponsor, {this, [shown = std::move(*granted)] { shown.Show(); }}});
}

} // namespace quorin
