/*
 * Sells a city's flagship in a popup with two buttons, one paying diamonds and one playing an
 * advert. The city travels through a shared pending slot: Open writes it, then Opened and OnEnable
 * copy it into m_City and redraw. Both purchases are decided by SubbranchCityUnlock, and a bought
 * city has its item on the map refreshed through AfterPurchase.
 */
#include "subbranch/popups/Pop_SubbranchUnlockCity.h"

#include "config/subbranch/SubbranchCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "subbranch/map/SubbranchMapView.h"
#include "subbranch/rules/SubbranchCityUnlock.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchUnlockCity)

namespace {

constexpr float kAdsShare = 0.8f;

/// The city whose popup opens next; the popup reads it when it opens.
SubbranchCity& Pending() {
    struct PendingCity {
        SubbranchCity city = SubbranchCity::ChengDu;
    };
    return App::Get<PendingCity>().city;
}

} // namespace

Ref<Pop_SubbranchUnlockCity> Pop_SubbranchUnlockCity::Open(City city) {
    // The slot must be written before PopManager is asked for the popup, since Opened and OnEnable
    // take the city from there.
    Pending() = city;
    return PopManager::Instance().Open<Pop_SubbranchUnlockCity>(PopName::Pop_SubbranchUnlockCity);
}

void Pop_SubbranchUnlockCity::Opened() {
    m_City = Pending();
    RefreshView();
}

// Reads the slot just as Opened does, so the city shown is the pending one whichever of the two
// runs first.
void Pop_SubbranchUnlockCity::OnEnable() {
    PopBase::OnEnable();
    m_PurchaseButton->onClick.Add(this, &Pop_SubbranchUnlockCity::OnPurchase);
    m_AdsPurchaseButton->onClick.Add(this, &Pop_SubbranchUnlockCity::OnAdsPurchase);
    m_City = Pending();
    RefreshView();
}

void Pop_SubbranchUnlockCity::OnDisable() {
    PopBase::OnDisable();
    m_PurchaseButton->onClick.Remove(this, &Pop_SubbranchUnlockCity::OnPurchase);
    m_AdsPurchaseButton->onClick.Remove(this, &Pop_SubbranchUnlockCity::OnAdsPurchase);
}

void Pop_SubbranchUnlockCity::RefreshView() {
    const SubbranchCfg* row = Subbranch::GetCityConfig(m_City);
    // A city without a row leaves the texts and prices as they were.
    if (!row)
        return;
    m_NameText->SetText(ToLanguage(row->SubbranchNameID));
    m_SignText->SetText(Subbranch::GetFlagshipName(m_City));
    m_Descriptions->SetText(row->Unlocks);
    m_AdsPurchaseButton->SetRewardText("UI_Common_VideoFixCoin");
    // The callback alone shows or hides the advert button. It holds its own reference to that
    // button, not the popup.
    m_PurchaseButton->SetPriceWithFix_Diamond(
        row->UnlockPrice, "UI_UnlockCity_Purchase", kAdsShare,
        Callback<bool>::Unowned(
            [ads = m_AdsPurchaseButton](bool canFix) { ads->GetNode().SetActive(canFix); }));
}

void Pop_SubbranchUnlockCity::OnPurchase() {
    using Purchase = SubbranchCityUnlock::Purchase;
    switch (SubbranchCityUnlock::PurchaseWithDiamonds(m_City)) {
    case Purchase::ConditionUnmet:
        // The dereference relies on ConditionUnmet meaning that FirstUnmetCondition finds a
        // condition for the same city.
        TellPlayer(ConditionHelper::ConvertToString(*SubbranchCityUnlock::FirstUnmetCondition(m_City)));
        return;
    case Purchase::DiamondsShort:
        TellPlayer("钻石不足");
        return;
    // Refused without a message, and the popup stays open.
    case Purchase::NotPossible:
        return;
    case Purchase::Bought:
        TellPlayer("成功购买");
        AfterPurchase(m_City);
        Close();
    }
}

void Pop_SubbranchUnlockCity::OnAdsPurchase() {
    // Checked before the advert plays, so the player does not watch one for a city whose condition
    // is still unmet.
    if (const ICondition* unmet = SubbranchCityUnlock::FirstUnmetCondition(m_City)) {
        TellPlayer(ConditionHelper::ConvertToString(*unmet));
        return;
    }
    // The advert pays after the popup may have gone: the purchase keeps only the city.
    AdsPlayManager::Reward().Play(Callback<>::Unowned([city = m_City] {
                                      if (SubbranchCityUnlock::PurchaseByAds(city) ==
                                          SubbranchCityUnlock::Purchase::Bought)
                                          AfterPurchase(city);
                                  }),
                                  "看广告开分店");
    // Closes at once, without waiting for the advert's outcome.
    Close();
}

// Static, so that the advert's callback can call it without a popup. With no map or no item for
// the city there is nothing to redraw.
void Pop_SubbranchUnlockCity::AfterPurchase(City city) {
    if (const Ref<SubbranchMapView> map = SubbranchMapView::Find())
        if (const Ref<SubbranchMapCityItemView> item = map->GetItem(city))
            item->Refresh(city);
}

} // namespace quorin
