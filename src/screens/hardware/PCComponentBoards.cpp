#include "screens/hardware/PCComponentBoards.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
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
    _DataGroup = PcComponentDataGroup(targetID);
    UpdateItem();
}

void PCComponentBoard::SetData(const PcComponentDataGroup& dataGroup) {
    _DataGroup = dataGroup;
    UpdateItem();
}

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
    _DataGroup = PcComponentDataGroup(m_ReadID);
    switch (_DataGroup->State_) {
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
        PurchaseButton_->SetPriceWithFix_Coin(_DataGroup->config->LevelUpNeedCoins,
                                              "UI_Pop_PCCompInfo_PurchaseButton",
                                              ToTopUpRate(_DataGroup->config->VideoFixCoin),
                                              {this, &PCComonentButtonAreaInfoBorad::SetFixCoinVisible});
        break;
    case PCComponentUIStateEnum::Nil:
        break;
    }
}

void PCComonentButtonAreaInfoBorad::SetFixCoinVisible(bool isAllowFixCoin) {
    PCComponentLevelUpPurchaseOperation withoutCoins(_DataGroup->Type_, true);
    withoutCoins.showMessage = false;
    m_FixCoinButton->GetNode().SetActive(isAllowFixCoin && withoutCoins.IsMeetConditions());
    m_FixCoinButton->SetRewardText("UI_Common_VideoFixCoin");
}

void PCComonentButtonAreaInfoBorad::OnClickButton() {
    if (m_ReadID.empty() || !_DataGroup || !PCComponentLevelUpPurchaseOperation(_DataGroup->Type_).Purchase())
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
    BasePop_->Close();
    OpenCheckPannel();
}

void PCComonentButtonAreaInfoBorad::OnClick_FixCoinButton() {
    if (!_DataGroup)
        return;
    const auto buy = [this] {
        if (!PCComponentLevelUpPurchaseOperation(_DataGroup->Type_, true).Purchase())
            return;
        // The advert made up the rest: every coin went into the part.
        GoodsBagUtility::Coin().Set(0, MathOperator::SetValue);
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

void PCComonentButtonAreaInfoBorad::OnCheckPanel() {
    UpdateItem();
    const auto models = StackPopManager::Instance().GetInstance<StackPop_GetNewPcComponent>(
        StackPopEnum::StackPop_GetNewPcComponent);
    if (models && _DataGroup)
        models->UpdateScollView(_DataGroup->configNextLevel ? _DataGroup->configNextLevel->ID
                                                            : std::string());
}

void PCComonentConditionAreaInfoBorad::UpdateItem() {
    // A model with no conditions leaves no empty box.
    const bool isOnOffer = _DataGroup && _DataGroup->State_ == PCComponentUIStateEnum::NeedBuy &&
                           !_DataGroup->config->Unlocks.empty();
    GetNode().SetActive(isOnOffer);
    if (isOnOffer)
        Affect_->SetText(ToConditions(_DataGroup->config->Unlocks));
}

void PCComonentConsumeAreaInfoBorad::UpdateItem() {
    const bool isOnOffer = _DataGroup && _DataGroup->IsEnable() &&
                           _DataGroup->State_ == PCComponentUIStateEnum::NeedBuy &&
                           !_DataGroup->config->LevelUpConsume.empty();
    GetNode().SetActive(isOnOffer);
    if (isOnOffer)
        AbleConsumes_->SetConsume(_DataGroup->config->LevelUpConsume);
}

} // namespace quorin
