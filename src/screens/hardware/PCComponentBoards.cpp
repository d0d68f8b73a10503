/*
 * Draws the boards of a popup that offers one hardware model, and carries out the purchase. A
 * model arrives through SetID or SetData, and UpdateItem then redraws the board from DataGroup_.
 * The button board rebuilds that group from its id at each redraw, while the condition and
 * material boards show the group they were given. A successful purchase closes the popup and opens
 * a panel with the bought model. When that panel closes, the button board redraws itself and
 * refreshes the list of models if there is one.
 */
#include "screens/hardware/PCComponentBoards.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "economy/rules/DefaultConditioin.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "screens/hardware/StackPop_GetNewPcComponent.h"
#include "screens/hardware/StackPop_HasGetNewComponentPanel.h"
#include "screens/purchase/Prices.h"
#include "ui/popups/StackPopBase.h"
#include "ui/popups/StackPopManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(PCComonentButtonAreaInfoBorad)
REGISTER_COMPONENT(PCComonentConditionAreaInfoBorad)
REGISTER_COMPONENT(PCComonentConsumeAreaInfoBorad)

void PCComponentBoard::SetID(const std::string& targetID) {
    // The group is stored before UpdateItem runs, because the condition and material boards read
    // nothing else.
    DataGroup_ = PcComponentDataGroup(targetID);
    UpdateItem();
}

void PCComponentBoard::SetData(const PcComponentDataGroup& dataGroup) {
    DataGroup_ = dataGroup;
    UpdateItem();
}

// A group without a config leaves the id empty, and OnClickButton refuses to buy with an empty id.
void PCComonentButtonAreaInfoBorad::SetData(const PcComponentDataGroup& dataGroup) {
    m_ReadID = dataGroup.config ? dataGroup.config->ID : std::string();
    UpdateItem();
}

void PCComonentButtonAreaInfoBorad::OnEnable() {
    PCComponentBoard::OnEnable();
    PurchaseButton_->onClick.Add(this, &PCComonentButtonAreaInfoBorad::OnClickButton);
    m_FixCoinButton->onClick.Add(this, &PCComonentButtonAreaInfoBorad::OnClick_FixCoinButton);
}

void PCComonentButtonAreaInfoBorad::OnDisable() {
    PCComponentBoard::OnDisable();
    PurchaseButton_->onClick.RemoveAllOf(this);
    m_FixCoinButton->onClick.RemoveAllOf(this);
}

void PCComonentButtonAreaInfoBorad::UpdateItem() {
    // The state depends on what the cafe owns, so a group built before a purchase would be out of
    // date. The rebuild also fills the optional, which is why the switch can read it unchecked.
    DataGroup_ = PcComponentDataGroup(m_ReadID);
    switch (DataGroup_->State_) {
    case PCComponentUIStateEnum::Obsolute:
        DisableText_->SetTextId(TextId("UI_PCComp_Obsolete"));
        DiffStyle_->Display("Disable");
        break;
    case PCComponentUIStateEnum::Using:
        DisableText_->SetTextId(TextId("UI_PCComp_Using"));
        DiffStyle_->Display("Disable");
        break;
    case PCComponentUIStateEnum::NeedBuy:
        DiffStyle_->Display("Able");
        // SetFixCoinVisible goes along as a callback, so whether the advert button shows is
        // decided there and not in this switch.
        PurchaseButton_->SetPriceWithFix_Coin(DataGroup_->config->LevelUpNeedCoins,
                                              "UI_Pop_PCCompInfo_PurchaseButton",
                                              ToTopUpRate(DataGroup_->config->VideoFixCoin),
                                              {this, &PCComonentButtonAreaInfoBorad::SetFixCoinVisible});
        break;
    case PCComponentUIStateEnum::Nil:
        break;
    }
}

// The advert button needs two approvals: the flag passed in, and a trial purchase operation that
// meets its conditions. The trial only asks and never buys, and its messages are turned off
// because this runs while the board is drawn, not on a tap.
void PCComonentButtonAreaInfoBorad::SetFixCoinVisible(bool isAllowFixCoin) {
    PCComponentLevelUpPurchaseOperation withoutCoins(DataGroup_->Type_, true);
    withoutCoins.showMessage = false;
    m_FixCoinButton->GetNode().SetActive(isAllowFixCoin && withoutCoins.IsMeetConditions());
    m_FixCoinButton->SetRewardText("UI_Common_VideoFixCoin");
}

void PCComonentButtonAreaInfoBorad::OnClickButton() {
    // The order matters: Purchase comes last, so nothing is bought without an id and a group. If
    // it fails, the popup stays open and no sound plays.
    if (m_ReadID.empty() || !DataGroup_ || !PCComponentLevelUpPurchaseOperation(DataGroup_->Type_).Purchase())
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
    // OpenCheckPannel still reads m_ReadID after this, so closing the popup must not clear or
    // destroy the board.
    BasePop_->Close();
    OpenCheckPannel();
}

void PCComonentButtonAreaInfoBorad::OnClick_FixCoinButton() {
    if (!DataGroup_)
        return;
    // Nothing is paid at the tap. The purchase is made when this callback runs, for the type that
    // DataGroup_ holds by then.
    const auto buy = [this] {
        // The advert made up the rest: every coin goes into the part.
        if (!PCComponentLevelUpPurchaseOperation(DataGroup_->Type_).PurchaseWithAllCoins())
            return;
        MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
        BasePop_->Close();
        OpenCheckPannel();
    };
    AdsPlayManager::Reward().Play({this, buy}, "Ads_Reward_PurchaseHardware");
}

void PCComonentButtonAreaInfoBorad::OpenCheckPannel() {
    const auto panel = StackPopManager::Instance().Open<StackPop_HasGetNewComponentPanel>(
        StackPopEnum::StackPop_HasGetNewComponentPanel);
    if (!panel)
        return;
    panel->Show(m_ReadID);
    panel->SetOnCloseCallback({this, &PCComonentButtonAreaInfoBorad::OnCheckPanel});
}

// Redrawing first makes configNextLevel fresh. With no next model an empty id is passed, and the
// list then refreshes without gliding to a new row.
void PCComonentButtonAreaInfoBorad::OnCheckPanel() {
    UpdateItem();
    const auto models = StackPopManager::Instance().GetInstance<StackPop_GetNewPcComponent>(
        StackPopEnum::StackPop_GetNewPcComponent);
    if (models && DataGroup_)
        models->UpdateScollView(DataGroup_->configNextLevel ? DataGroup_->configNextLevel->ID
                                                            : std::string());
}

void PCComonentConditionAreaInfoBorad::UpdateItem() {
    // A model with no conditions leaves no empty box.
    const bool isOnOffer = DataGroup_ && DataGroup_->State_ == PCComponentUIStateEnum::NeedBuy &&
                           !DataGroup_->config->Unlocks.empty();
    GetNode().SetActive(isOnOffer);
    if (isOnOffer)
        Affect_->SetText(ToConditions(DataGroup_->config->Unlocks));
}

void PCComonentConsumeAreaInfoBorad::UpdateItem() {
    // Unlike the condition board, this one also asks IsEnable, so the conditions can be visible
    // while the materials are hidden.
    const bool isOnOffer = DataGroup_ && DataGroup_->IsEnable() &&
                           DataGroup_->State_ == PCComponentUIStateEnum::NeedBuy &&
                           !DataGroup_->config->LevelUpConsume.empty();
    GetNode().SetActive(isOnOffer);
    if (isOnOffer)
        AbleConsumes_->SetConsume(DataGroup_->config->LevelUpConsume);
}

} // namespace quorin
