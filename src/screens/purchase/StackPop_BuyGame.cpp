/*
 * Sells one game, and later its levels, from the same popup. SetID names the game and redraws from
 * a fresh PCGameDataGroup: its state picks the buttons, its level rows give the texts, and
 * UpdateButtonView prices the purchase button. That pricing hands over SetNeedCoinCallback, which
 * shows or hides the advert button. Both buttons end in a HallPCGamePurchaseOperation, the advert
 * one only after the advert. m_GameID and State_ carry over from the redraw to the clicks, so
 * SetID has to come first.
 */
#include "screens/purchase/StackPop_BuyGame.h"

#include "config/hall/PcGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/operations/HallPCGamePurchaseOperation.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "guide/tips/GuideHandTips.h"
#include "hall/hardware/PCComponentController.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/progress/PcGameUserData.h"
#include "screens/hardware/PCComponentRect.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "screens/menu/Pop_Menu.h"
#include "screens/purchase/InfoBoards.h"
#include "screens/purchase/Prices.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/GuideState.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/messages/UINotification.h"
#include "ui/widgets/text/DoubleEffects.h"

namespace quorin {

namespace {

void PostHintBanner(std::string_view textID) {
    UIManager::Instance().GetNotification()->Add(UINotificationPlayInfo(ToLanguage(textID)));
}

} // namespace

REGISTER_COMPONENT(StackPop_BuyGame)

Ref<StackPop_BuyGame> StackPop_BuyGame::Open(const std::string& gameID) {
    // Opening may yield nothing, so the game is set only on a popup that exists, and a caller has
    // to check the result as well.
    const auto popup = StackPopManager::Instance().Open<StackPop_BuyGame>(StackPopEnum::StackPop_BuyGame);
    if (popup)
        popup->SetID(gameID);
    return popup;
}

void StackPop_BuyGame::SetID(const std::string& targetID) {
    m_GameID = targetID;
    PCGameInfoBorad_->SetID(targetID);
    UpdateRender();
}

void StackPop_BuyGame::UpdateRender() {
    const PCGameDataGroup game(m_GameID);
    State_ = game.gameState;
    // State_ is renewed even for a game that is not enabled, because OnClick and UpdateButtonView
    // judge by it. The drawing below is skipped.
    if (!game.IsEnable())
        return;
    ButtonFieldDiff_->Display(State_);

    const int level = GameDataManager::PcGameUserData().GetBuyLv(m_GameID);
    // A bought level of 0 gives the not-owned text. Level 2 of a game with 5 levels passes 2 and 5
    // to the format.
    m_Level->SetText(level > 0
                         ? Format(ToLanguage("UI_PopGame_Level_Format2"), level, game.Config_->MaxLevel())
                         : ToLanguage("UI_PopGame_NotOwned"));
    SetDesc(game);
    UpdateButtonView();
}

void StackPop_BuyGame::OnCreate() {
    PurchaseButton_->onClick.Add(this, &StackPop_BuyGame::OnClick);
    AdsPurchaseButton_->onClick.Add(this, &StackPop_BuyGame::OnRewardClick);
    // The cafe goes on earning behind the popup.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) {
                                  // The listener is added in OnCreate and not tied to Opened or
                                  // Closed, so this test keeps a shut popup from repricing.
                                  if (IsOpen())
                                      UpdateButtonView();
                              });
}

void StackPop_BuyGame::Opened() {
    HideGuideHint();
    // Closed hides this banner again, though SetNeedCoinCallback may do so sooner.
    AdsPlayManager::Banner().ShowBanner_H5();
}

void StackPop_BuyGame::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

std::vector<UIDescriptionLinesInfo> StackPop_BuyGame::GetDesc(const GameLVs* lv, bool removeLines) {
    // A missing row gives no lines, so ConfigLv_ can be passed in unchecked.
    if (!lv)
        return {};
    const auto line = [removeLines](std::string_view formatID, const std::string& value) {
        std::string format = ToLanguage(formatID);
        // The breaks leave the format before the value goes in; a break inside the value itself
        // would stay.
        if (removeLines)
            std::erase(format, '\n');
        return UIDescriptionLinesInfo{Format(format, value)};
    };
    return {line("UI_PopGame_Desc1_Format1", lv->PlayTime), line("UI_PopGame_Desc2_Format1", lv->PayCoins)};
}

void StackPop_BuyGame::SetDesc(const PCGameDataGroup& game) {
    // Two columns need an owned game with a level still to come. A game not yet bought, or at its
    // last level, gets the single list.
    if (game.UserDataArgs_->IsPurchased && game.ConfigLvNext_) {
        m_DiffLevelUp->Display("Double");
        m_DoubleDesc->SetTexts(GetDesc(game.ConfigLv_, false), GetDesc(game.ConfigLvNext_, false));
        // The next level is the one on sale here, so its condition is the one shown. Without one,
        // Desc2_ is hidden rather than left with the text of an earlier redraw.
        const auto condition = DescribeCondition(*game.ConfigLvNext_);
        Desc2_->GetNode().SetActive(condition.has_value());
        if (condition)
            Desc2_->SetText(std::vector{*condition});
        return;
    }
    m_DiffLevelUp->Display("Single");
    std::vector<UIDescriptionLinesInfo> lines = GetDesc(game.ConfigLv_, true);
    // The condition joins the list as its last line. With no row the list stays empty, and setting
    // it clears what stood there.
    if (const auto condition = game.ConfigLv_ ? DescribeCondition(*game.ConfigLv_) : std::nullopt)
        lines.push_back(*condition);
    m_SingleDescripion->SetText(lines);
}

std::optional<UIDescriptionLinesInfo> StackPop_BuyGame::DescribeCondition(const GameLVs& lv) {
    const DefaultConditioin condition = lv.GetLvupCondition();
    if (ConditionHelper::IsConditionNull(condition))
        return std::nullopt;
    auto line = UIDescriptionLines::Convert(condition);
    // A met condition keeps the line that Convert made. An unmet one of the two types below gets a
    // new text and a tap; one of another type is returned as converted.
    if (!line || ConditionHelper::IsMeetCondition(condition))
        return line;

    const std::string value = condition.GetMainConditionValue();
    if (condition.GetConditionType() == EnumName(ConditionTypeEnum::needVIP)) {
        line->textID =
            Format(ToLanguage("UI_PurchaseGameCondition_NeedVIPWithPlus_Format1"), ShownCount(ToLong(value)));
        line->onClick = {this, &StackPop_BuyGame::LeadToDecorations};
    } else if (condition.GetConditionType() == EnumName(ConditionTypeEnum::needScoreRange)) {
        // The part before the comma is the lower bound: "3000,5000" gives "3000". Without a comma,
        // find returns npos and the whole value is taken.
        const std::string lowestScore = value.substr(0, value.find(','));
        line->textID =
            Format(ToLanguage("UI_PurchaseHardwareCondition_NeedScoreWithPlus_Format1"), lowestScore);
        line->onClick = {this, &StackPop_BuyGame::LeadToUpgrades};
    }
    return line;
}

void StackPop_BuyGame::UpdateButtonView() {
    // State_ starts as Null, so a call before the first SetID prices nothing.
    if (State_ == PCGameStateEnum::Null)
        return;
    const PCGameDataGroup game(m_GameID);
    const bool isFirstPurchase = State_ == PCGameStateEnum::NeedBuy;
    PurchaseButton_->SetPriceWithFix_Coin(game.GetCurrentLevelUpNeedCoins(),
                                          isFirstPurchase ? "UI_Pop_BuyGame_Button_NeedBuy"
                                                          : "UI_Pop_BuyGame_Button_LevelUp",
                                          game.ConfigLv_ ? ToTopUpRate(game.ConfigLv_->VideoFixCoin) : 1,
                                          {this, &StackPop_BuyGame::SetNeedCoinCallback});
}

void StackPop_BuyGame::SetNeedCoinCallback(bool isAllowFixCoin) {
    // An advert can make up for coins but not for an unmet condition, so both this and
    // isAllowFixCoin must hold before its button appears.
    const bool lacksOnlyCoins =
        ConditionHelper::IsMeetCondition(HallPCGamePurchaseOperation(m_GameID).GetPurchaseCondition());
    AdsPurchaseButton_->GetNode().SetActive(isAllowFixCoin && lacksOnlyCoins);
    AdsPurchaseButton_->SetRewardText("UI_Common_VideoFixCoin");
    if (isAllowFixCoin)
        AdsPlayManager::Banner().HideBanner_H5();
}

void StackPop_BuyGame::OnClick() {
    using enum PCGameStateEnum;
    // Other states are turned away before the operation runs. A purchase that fails leaves the
    // popup open.
    const bool isOnOffer = State_ == NeedBuy || State_ == HasBuy || State_ == CanLevelUp;
    if (!isOnOffer || !HallPCGamePurchaseOperation(m_GameID).Purchase())
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
    Close();
}

void StackPop_BuyGame::OnRewardClick() {
    // The top level has nothing left to sell, so no advert is played for it.
    if (GameDataManager::PcGameUserData().GetBuyLv(m_GameID) >=
        GameDataManager::PcGameCfgs().GetMaxLevel(m_GameID)) {
        LLog::e("", "已满级，但是尝试使用广告升级");
        return;
    }
    // This runs as the advert's reward. The popup closes whether or not the purchase goes through;
    // only the sound depends on it.
    const auto buy = [this] {
        if (HallPCGamePurchaseOperation(m_GameID).PurchaseWithAllCoins())
            MAudioManager::Instance().PlaySound("SoundEffect_Purchase");
        Close();
    };
    AdsPlayManager::Reward().Play({this, buy}, "Ads_Reward_HallPCGame_Purchase");
}

void StackPop_BuyGame::LeadToDecorations() {
    PopManager& pops = PopManager::Instance();
    // A menu that is already up is turned to the right page instead of being opened again.
    const Ref<Pop_Menu> menu = pops.IsOpening(PopName::Pop_Menu) ? pops.GetActive<Pop_Menu>(PopName::Pop_Menu)
                                                                 : pops.Open<Pop_Menu>(PopName::Pop_Menu);
    menu->OpenPage(Pop_Menu::kDecorationsTab, Pop_Menu::kHallPage);
    PostHintBanner("UI_Notification_HintAddVIP");
    Close();
}

void StackPop_BuyGame::LeadToUpgrades() {
    // The hand shows which part holds the cafe back.
    const auto pointAtWeakestPart = [](PopBase& pop) {
        constexpr Vec2 kBesideTheMiddle{0.2f, 0.2f};
        // The callback gets a plain PopBase, so the hand appears only if the popup really is a
        // Pop_PCLevelUp.
        if (auto* upgrades = dynamic_cast<Pop_PCLevelUp*>(&pop))
            GuideHandTips::Hint(upgrades->GetLowerLevelRect().GetNode(), kBesideTheMiddle);
    };
    // Nothing is closed before the upgrades have opened: if they are refused, this popup and the
    // menu stay as they were.
    if (!PCComponentController::Instance().OpenMainPop({this, pointAtWeakestPart},
                                                       "Msg_PurchaseHardwareCondition_FuncLocked"))
        return;
    PostHintBanner("UI_Notification_HintAddPCScore");
    Close();
    if (PopManager::Instance().IsOpening(PopName::Pop_Menu))
        PopManager::Instance().Close(PopName::Pop_Menu);
}

} // namespace quorin
