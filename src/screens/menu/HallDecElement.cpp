/*
 * Fills a decoration's card in the menu and keeps it current. UpdateItem takes the config and
 * draws what is fixed, then UpdateStyle reads the state from the save and fills the text that
 * belongs to it. Game events lead back to UpdateItem when they concern this card, and a tap either
 * explains the lock or opens the purchase window.
 */
#include "screens/menu/HallDecElement.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/redpoint/RedPointManager.h"
#include "core/text/RichText.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "screens/deliveries/Deliveries.h"
#include "screens/menu/DecorationPicture.h"
#include "screens/menu/FindConditions.h"
#include "screens/purchase/Prices.h"
#include "screens/purchase/StackPop_BuyFitment.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(DecElement)
REGISTER_COMPONENT(HallDecElement)
REGISTER_COMPONENT(MenuItemHallDec)

void HallDecElement::UpdateItem(int, const HallDecorateCfg* data) {
    Config_ = data;
    // Without data the card keeps its last look and id, but redraws and taps stop at their own
    // checks of Config_.
    if (!Config_)
        return;
    ReadID_ = Config_->ID;
    GetNode().SetName(ReadID_);
    UpdateItem();
}

void HallDecElement::UpdateItem() {
    // OnEnable may come before the card has been given a decoration.
    if (!Config_)
        return;
    UpdateRedPoints();
    DecElement_->Name_->SetTextId(Config_->NameID);
    DecElement_->Icon_->Show(*Config_);
    UpdateStyle();
}

void HallDecElement::UpdateStyle() {
    using enum HallDecStateEnum;
    Style_ = GameDataManager::HallDecorationUserData().CheckState(ReadID_);
    DecElement_->Group_->Display(Style_);
    // Both texts are cleared first, since a state fills one of them at most and the card may have
    // shown another state or decoration before.
    DecElement_->Info_->Dispose();
    DecElement_->Price_->Dispose();

    switch (Style_) {
    case Using:
        DecElement_->Info_->SetTextId(TextId("UI_HallDec_Element1_Using"));
        break;
    case HasBuy:
        DecElement_->Info_->SetTextId(TextId("UI_HallDec_Element1_HasBuy"));
        break;
    case NeedBuy:
        DecElement_->Price_->SetText(GetPriceText());
        break;
    case Unfind:
        DecElement_->LockCaption_->SetText(GetLockCaption(Config_->Finds));
        break;
    case Deliver:
        DecElement_->TimeLeft_->ForceUpdate();
        break;
    case Null:
        break;
    }
}

void HallDecElement::UpdateRedPoints() {
    RedPointManager::SetCondition(GetNode(), ReadID_, true, true);
}

UIButton& HallDecElement::GetButton() const {
    return *DecElement_->Button_;
}

void HallDecElement::OnCreate() {
    GetButton().onClick.Add(this, &HallDecElement::OnClickButton);
    // The timer asks through ReadID_ whenever it needs the time, so it follows the card to another
    // decoration without a new Init.
    DecElement_->TimeLeft_->Init([this] { return static_cast<float>(GetDeliveryTimeLeft(ReadID_)); });

    // The comparisons below run when an event arrives, against the id or state that the card has
    // then. The listeners can thus be added once, though the card is handed different decorations.
    const auto updateIf = [this](bool concernsThis) {
        if (concernsThis)
            UpdateItem();
    };
    const auto listen = [this](MEventType type, auto handler) {
        MEventCentre::AddListener(type, this, handler);
    };
    using enum MEventType;
    listen(OnDecIsFinded, [=, this](const OnDecIsFindedArgs& args) { updateIf(args.Id == ReadID_); });
    listen(OnAddDecoratSuc, [=, this](const OnAddDecoratSucArgs& args) { updateIf(args.ID == ReadID_); });
    listen(OnDeliverComplete, [=, this](const OnDeliverCompleteArgs& args) { updateIf(args.ID == ReadID_); });
    listen(OnClearDeliverCDByAdsInMenu,
           [=, this](const OnClearDeliverCDByAdsInMenuArgs& args) { updateIf(args.ID == ReadID_); });
    // The members that one purchase brings may reveal the next at once.
    listen(OnBagGoodsItemCountChanged, [=, this](const OnBagGoodsItemCountChangedArgs&) {
        // A bag event names no decoration, so cards in other states skip the redraw.
        updateIf(Style_ == HallDecStateEnum::Unfind);
    });
    // The one that has made room changes too.
    listen(OnUseDecoratSuc, [=, this](const OnUseDecoratSucArgs& args) {
        // Compares the slot and not the id: putting a new decoration to use also changes the state
        // of the one it replaces.
        updateIf(Config_ && args.HallDecorateType_ == Config_->GetDecType());
    });
}

void HallDecElement::OnClickButton() {
    if (!Config_)
        return;
    // The state is read again before it decides what the tap does, as it may have changed since
    // the card was last drawn.
    UpdateStyle();
    if (Style_ == HallDecStateEnum::Unfind)
        ExplainLock(Config_->Finds);
    else if (Style_ != HallDecStateEnum::Null)
        BuyFitmentFactory::OpenBuyFitment(ReadID_, this);
}

std::string HallDecElement::GetPriceText() const {
    const DefaultGoods price = GetMainPrice(*Config_);
    // A price of zero or less leaves the label empty instead of showing an icon with "0".
    if (price.Count() <= 0)
        return {};
    return Format("{0} {1}", ToSpriteText(price.GetIconResName()), ShownCount(price.Count()));
}

void MenuItemHallDec::UpdateItem(int index, const std::any& data) {
    // The cast needs exactly `const HallDecorateCfg*` and throws on another type, so rows must be
    // filled with that pointer. An empty value becomes a null config.
    HallDecElement_->UpdateItem(index,
                                data.has_value() ? std::any_cast<const HallDecorateCfg*>(data) : nullptr);
}

} // namespace quorin
