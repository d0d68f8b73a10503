/*
 * Sells a beaten rival store to the player and shows what a store already bought earns. The
 * controller keeps the model of the store on offer, and the purchase popup draws itself from that
 * model when it opens or when Open finds it already up. A tap runs MOnClick, which buys through
 * MPurchase, updates the map, opens the tips for a fully bought city and closes the popup. An
 * unmet condition offers a link that leads to the flagship, where a waiting routine points a hand
 * at the floor in question.
 */
#include "subbranch/rivals/SubbranchBuyEnemyStoreView.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/text/Conversions.h"
#include "core/timers/CoroutineManager.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "save/GameDataManager.h"
#include "subbranch/flagship/SubbranchFlagshipStoreView.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"
#include "subbranch/popups/Pop_SubbranchUnlockTips.h"
#include "subbranch/rivals/SubbranchEnemyStoreMapViewController.h"
#include "subbranch/rivals/SubbranchEnemyStoreRules.h"
#include "subbranch/rivals/Window_SubbranchEnemyStoreMapView.h"
#include "subbranch/rules/SubbranchPlaceAwardUtility.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchBuyEnemyStoreView)
REGISTER_COMPONENT(Pop_SubbranchEnemyStoreHasBuyView)

namespace {

namespace Rules = SubbranchEnemyStoreRules;

// The config's income is per second and the popups show it per minute: 3 a second becomes 180.
constexpr int kBuyStoreSecondsPerMinute = 60;
constexpr const char* kPlaceHolder = "Subbranch_CityMap_AreaButton_PlaceHolder";
constexpr const char* kLinkIcon = "<sprite=Add_Button/>";
constexpr const char* kTipRoutine = "SubbranchBuyEnemyStoreTip";
constexpr float kTipPollSeconds = 0.1f;
/// The floors come with the flagship's window; a window that never comes ends the wait.
constexpr int kTipPolls = 100;
constexpr int kTipLoops = 3;

struct PendingHasBuy {
    SubbranchEnemyStoreHasBuyViewModel model;
};

// An empty condition list counts as met, as all_of is true for no elements.
bool AllMet(const std::vector<DefaultConditioin>& conditions) {
    return std::ranges::all_of(
        conditions, [](const DefaultConditioin& each) { return ConditionHelper::IsMeetCondition(each); });
}

} // namespace

// ---- the models

std::optional<SubbranchBuyEnemyStoreViewModel> SubbranchBuyEnemyStoreViewModel::Get(SubbranchCity city,
                                                                                    int index) {
    // No store under this city and index yields no model, so callers have to test the result
    // before opening anything.
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    if (!store)
        return std::nullopt;
    SubbranchBuyEnemyStoreViewModel model{.city = city, .enemyStoreIndex = index};
    model.topicName = store->Name;
    model.illustractionName = store->IconName;
    model.conditions = Rules::Conditions(city, index);
    model.benefitDiamondAmountPerMin = store->BenefitDiamond * kBuyStoreSecondsPerMinute;
    model.benefitDiamondLimit = store->BenefitLimit;
    model.buyPrice = store->Price;
    return model;
}

std::optional<SubbranchEnemyStoreHasBuyViewModel> SubbranchEnemyStoreHasBuyViewModel::Get(SubbranchCity city,
                                                                                          int index) {
    const SubbranchCfg_EnemyCfgs* store = GameDataManager::SubbranchCfgs().GetEnemyStore(city, index);
    if (!store)
        return std::nullopt;
    return SubbranchEnemyStoreHasBuyViewModel{.topicName = store->Name,
                                              .benefitDiamondAmountPerMin =
                                                  store->BenefitDiamond * kBuyStoreSecondsPerMinute};
}

// ---- the purchase popup

void SubbranchBuyEnemyStoreView::OnEnable() {
    PopBase::OnEnable();
    // The handler reaches the controller through Instance when tapped, so it captures nothing of
    // this popup.
    OnClick(Callback<>::Unowned([] { SubbranchBuyEnemyStoreViewController::Instance().MOnClick(); }));
    Opened();
}

void SubbranchBuyEnemyStoreView::Opened() {
    if (const auto& model = SubbranchBuyEnemyStoreViewController::Instance().Model())
        RefreshView(*model);
}

void SubbranchBuyEnemyStoreView::OnDisable() {
    PopBase::OnDisable();
    m_Button->onClick.Clear();
}

void SubbranchBuyEnemyStoreView::OnClick(Callback<> onClick) {
    // Clearing before adding keeps a single handler, so one tap cannot start two purchases after
    // the popup is enabled again.
    m_Button->onClick.Clear();
    m_Button->onClick.Add(std::move(onClick));
}

void SubbranchBuyEnemyStoreView::RefreshView(const SubbranchBuyEnemyStoreViewModel& model) {
    m_Model = model;
    m_TopicText->SetText(ToLanguage(model.topicName));
    // The sprite changes only for a name other than the placeholder whose picture exists;
    // otherwise the one already on the image stays.
    if (model.illustractionName != kPlaceHolder &&
        App::Get<Assets>().Has(AssetKind::Sprite, model.illustractionName))
        m_Illustration->SetSprite(model.illustractionName);
    if (AllMet(model.conditions)) {
        m_Lines->SetText(model.conditions);
    } else {
        // Only the first condition that is not met, with a link to what it asks for.
        const ICondition* unmet = ConditionHelper::GetNotMeetCondition(model.conditions);
        // Copied out because the link's handler runs after this call has returned, when the model
        // passed in may be gone.
        const SubbranchCity city = model.city;
        const auto& values = unmet ? unmet->GetConditionValues() : std::vector<std::string>{};
        // The second condition value is read as the floor index: values 1 and 4 give floor 4,
        // while a list with fewer than two values gives floor 0.
        const int floor = values.size() > 1 ? ToInt(values[1], 0) : 0;
        m_Lines->SetText(std::vector<UIDescriptionLinesInfo>{
            {.textID = (unmet ? ConditionHelper::ConvertToString(*unmet) : std::string()) + " " + kLinkIcon,
             .displayStyle = UIDescriptionLineStyle::Style_NotMeetCondition,
             .onClick = Callback<>::Unowned([self = Ref<SubbranchBuyEnemyStoreView>(this), city, floor] {
                 SubbranchEnemyStoreMapViewController::Instance().GoToFlagship(Callback<>::Unowned([city,
                                                                                                    floor] {
                     // The routine is static and takes plain values, so it can go on after this
                     // popup has closed.
                     CoroutineManager::Instance().AddCoroutine(kTipRoutine, IWaitShowTipClick(city, floor));
                 }));
                 if (self)
                     self->Close();
             })}});
    }
    m_AwardInfoText_1->SetText(
        Format(ToLanguage("UI_BranchBenefit_Format1"), ToBigNumStr(model.benefitDiamondAmountPerMin)));
    m_AwardInfoText_2->SetText(
        Format(ToLanguage("UI_BranchBenefitLimit_Format1"), ToBigNumStr(model.benefitDiamondLimit)));
    m_Button->SetPriceWithFix_Diamond(model.buyPrice, ToLanguage(model.buttonName), 1);
}

Routine SubbranchBuyEnemyStoreView::IWaitShowTipClick(SubbranchCity city, int index) {
    // The map closes after the flagship has opened, and a hand shown over it would go with it.
    const auto floorsShown = [] {
        // The flagship is looked up afresh on each poll, since it may not exist yet when the wait
        // begins.
        const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
        return flagship && flagship->GetNode().FindDescendant("StorefrontsView_0") &&
               !Window_SubbranchEnemyStoreMapView::Find();
    };
    // The test runs before each pause: 100 pauses of 0.1 seconds make about ten seconds, then
    // comes one last test, and the routine ends without a tip if the floors are still not there.
    for (int polls = 0; !floorsShown(); ++polls) {
        if (polls >= kTipPolls)
            co_return;
        co_await WaitSeconds(kTipPollSeconds);
    }
    const Ref<SubbranchFlagshipStoreView> flagship = SubbranchFlagshipStoreView::Find();
    const Ref<SubbranchStorefrontView> floor =
        flagship ? flagship->GetStorefrontCtrl(index) : Ref<SubbranchStorefrontView>();
    if (!floor)
        co_return;
    // The offline income comes first, and the tip would lie under its popup.
    if (SubbranchPlaceAwardUtility::CheckCityOfflineAwardCanGet(city, 0))
        co_return;
    const Ref<GuideManager> guides = GuideManager::Find();
    if (!guides || !guides->GetHandTips())
        co_return;
    // A floor in the normal state is pointed at by its price button; in another state, or without
    // that button, the hand goes to the whole floor.
    Node& target = floor->GetState() == SubbranchStorefrontViewStateEnum::Normal && floor->GetPriceButton()
                       ? floor->GetPriceButton()->GetNode()
                       : floor->GetNode();
    guides->GetHandTips()->PointAt(target, kTipLoops);
}

// ---- the purchase controller

SubbranchBuyEnemyStoreViewController& SubbranchBuyEnemyStoreViewController::Instance() {
    return App::Get<SubbranchBuyEnemyStoreViewController>();
}

void SubbranchBuyEnemyStoreViewController::Open(SubbranchBuyEnemyStoreViewModel model) {
    // Stored before the popup opens, because OpenFirst is given only a name and Opened reads the
    // model back from here.
    m_Model = std::move(model);
    if (const Ref<SubbranchBuyEnemyStoreView> shown = View()) {
        shown->RefreshView(*m_Model);
        return;
    }
    PopManager::Instance().OpenFirst(PopName::SubbranchBuyEnemyStoreView);
}

Ref<SubbranchBuyEnemyStoreView> SubbranchBuyEnemyStoreViewController::View() const {
    const Ref<PopBase> shown = PopManager::Instance().GetActive(PopName::SubbranchBuyEnemyStoreView);
    // A popup that is active but does not report itself as opening counts as not shown, so Open
    // asks for a new one and Close leaves it alone.
    return shown && shown->IsOpening() ? shown.As<SubbranchBuyEnemyStoreView>()
                                       : Ref<SubbranchBuyEnemyStoreView>();
}

void SubbranchBuyEnemyStoreViewController::Close() {
    if (const Ref<SubbranchBuyEnemyStoreView> shown = View())
        shown->Close();
}

bool SubbranchBuyEnemyStoreViewController::MPurchase(std::int64_t& purchaseTime) {
    // Zeroed first so that each refusal leaves 0 in the caller's variable.
    purchaseTime = 0;
    if (!m_Model)
        return false;
    const Rules::PurchaseResult bought = Rules::Purchase(m_Model->city, m_Model->enemyStoreIndex);
    if (!bought.done) {
        if (!bought.message.empty())
            TellPlayer(bought.message);
        return false;
    }
    purchaseTime = bought.purchaseTime;
    auto& map = SubbranchEnemyStoreMapViewController::Instance();
    // Buying index 2 in a city of 5 stores marks 2 as bought and 3 as ready for its duel; for
    // index 4 the test 5 < 5 fails and only the bought store is refreshed.
    map.RefreshEnemyStore(m_Model->city, m_Model->enemyStoreIndex, EnemyStoreState::Buy);
    // The city's last store has none after it to open.
    if (m_Model->enemyStoreIndex + 1 < Subbranch::GetEnemyStoreConfigCount(m_Model->city))
        map.RefreshEnemyStore(m_Model->city, m_Model->enemyStoreIndex + 1, EnemyStoreState::NeedPK);
    return true;
}

void SubbranchBuyEnemyStoreViewController::MOnClick() {
    std::int64_t purchaseTime = 0;
    // A refused purchase ends here without sound or tips and leaves the popup open for another
    // try.
    if (!MPurchase(purchaseTime))
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_BuyBranch");
    // The income accrued so far was banked by the purchase, at the old rate.
    MIfUnlockNewCityOpenTipView();
    // Both tips read m_Model, which has to be still set here, and each checks on its own that the
    // whole city is bought.
    MIfUnlockSpecifalStroneFront();
    Close();
}

void SubbranchBuyEnemyStoreViewController::MIfUnlockNewCityOpenTipView() {
    if (!m_Model || !Rules::AllBought(m_Model->city))
        return;
    int last = 0;
    for (const SubbranchCfg& row : GameDataManager::SubbranchCfgs().DesList())
        last = std::max(last, row.OrderInMap);
    // City values and OrderInMap are compared as one numbering. If the highest order is 3,
    // finishing city 2 opens the tip for city 3, while finishing city 3 gives 4 and opens nothing.
    const int next = static_cast<int>(m_Model->city) + 1;
    if (last >= next)
        SubbranchUnlockNewCityTipView::Open(static_cast<SubbranchCity>(next));
}

void SubbranchBuyEnemyStoreViewController::MIfUnlockSpecifalStroneFront() {
    if (!m_Model || !Rules::AllBought(m_Model->city))
        return;
    // A city without a config row has no special storefront to announce.
    if (const SubbranchCfg* row = Subbranch::GetCityConfig(m_Model->city))
        SubbranchUnlockNewStorefrontTipView::Open(row->SpecialStorefrontID);
}

// ---- the bought store

Ref<Pop_SubbranchEnemyStoreHasBuyView>
Pop_SubbranchEnemyStoreHasBuyView::Open(SubbranchEnemyStoreHasBuyViewModel model) {
    // OpenFirst is given no model, so the model waits in this app-wide slot until Opened draws it;
    // writing it after the call could show the previous store.
    App::Get<PendingHasBuy>().model = std::move(model);
    return PopManager::Instance()
        .OpenFirst(PopName::Pop_SubbranchEnemyStoreHasBuyView)
        .As<Pop_SubbranchEnemyStoreHasBuyView>();
}

void Pop_SubbranchEnemyStoreHasBuyView::Opened() {
    RefreshView(App::Get<PendingHasBuy>().model);
}

void Pop_SubbranchEnemyStoreHasBuyView::RefreshView(const SubbranchEnemyStoreHasBuyViewModel& model) {
    m_TopicName->SetText(ToLanguage(model.topicName));
    m_DiamondBenefitAmountText->SetText(ToBigNumStr(model.benefitDiamondAmountPerMin));
}

} // namespace quorin
