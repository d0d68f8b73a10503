/*
 * Fills a button that has four looks, chosen through DiffStyle_, each with its own labels. The
 * currency methods pair a bag count with its icon and shortage text and pass them to
 * MSetPriceWithFixCoin, which draws the price through SetPrice, then writes the missing amount and
 * reports whether the shortage is small enough to make up. Bag counts are read once per call, so a
 * price has to be set again after the bag changes. Taps on the inner button are passed on through
 * the component's own onClick.
 */
#include "ui/widgets/goods/PreinstallButton.h"

#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(PreinstallButton)

void PreinstallButton::SetPrice(std::int64_t price, std::string_view stateLanID,
                                std::string_view spriteResName) {
    // Only exactly 0 reads as free; the icon is put in front of that word too.
    const std::string amount = price == 0 ? ToLanguage("UI_Button_Free") : FormatAmount(price);
    Price_->SetText(ToSpriteText(spriteResName) + " " + amount);
    State_->SetTextId(TextId(std::string(stateLanID)));
    // An empty label would still push the price off centre.
    State_->GetNode().SetActive(!State_->GetText().empty());
    // Plain words and a shortage note left by an earlier call are wiped, since nothing below
    // writes over them.
    NormalText_->SetText({});
    if (NeedPriceImageText_)
        NeedPriceImageText_->Dispose();
    DiffStyle_->Display(PreinstallButtonStyle::Purchase);
}

void PreinstallButton::SetPriceWithFix_Coin(std::int64_t price, std::string_view stateLanID,
                                            float fixCoinRate, const CanFix& canFix) {
    MSetPriceWithFixCoin(price, GoodsBagUtility::Coin().GetGoodsCount(), stateLanID,
                         GoodsResNameString::RES_ICON_COIN, fixCoinRate, canFix, "UI_NeedGold_Format1");
}

void PreinstallButton::SetPriceWithFix_Exp(std::int64_t price, std::string_view stateLanID, float fixCoinRate,
                                           const CanFix& canFix) {
    MSetPriceWithFixCoin(price, GoodsBagUtility::Exp().GetGoodsCount(), stateLanID,
                         GoodsResNameString::RES_ICON_EXP, fixCoinRate, canFix, "UI_NeedExp_Format1");
}

void PreinstallButton::SetPriceWithFix_Debris(std::int64_t price, std::string_view stateLanID,
                                              float fixCoinRate, const CanFix& canFix) {
    MSetPriceWithFixCoin(price, GoodsBagUtility::MOBADebris().GetGoodsCount(), stateLanID,
                         GoodsResNameString::RES_ICON_MOBADEBRIS, fixCoinRate, canFix,
                         "UI_NeedMOBADebris_Format1");
}

void PreinstallButton::SetPriceWithFix_Chip(std::int64_t price, std::string_view stateLanID,
                                            float fixCoinRate, const CanFix& canFix) {
    MSetPriceWithFixCoin(price, GoodsBagUtility::Chip().GetGoodsCount(), stateLanID,
                         GoodsResNameString::RES_ICON_CHIP, fixCoinRate, canFix, "UI_NeedChip_Format1");
}

void PreinstallButton::SetPriceWithFix_Diamond(std::int64_t price, std::string_view stateLanID,
                                               float fixCoinRate, const CanFix& canFix) {
    MSetPriceWithFixCoin(price, GoodsBagUtility::Diamond().GetGoodsCount(), stateLanID,
                         GoodsResNameString::RES_ICON_DIAMOND, fixCoinRate, canFix, "UI_NeedDiamond_Format1");
}

void PreinstallButton::MSetPriceWithFixCoin(std::int64_t price, std::int64_t hasGoodsCount,
                                            std::string_view stateLanID, std::string_view spriteResName,
                                            float fixCoinRate, const CanFix& canFix,
                                            std::string_view notEnoughStrFormat1) {
    // Has to come first: SetPrice disposes of the shortage note, which is then written anew only
    // if the player is short.
    SetPrice(price, stateLanID, spriteResName);
    // Holding exactly the price is not short.
    const bool isShort = hasGoodsCount < price;
    if (isShort && NeedPriceImageText_)
        NeedPriceImageText_->SetText(
            Format(ToLanguage(notEnoughStrFormat1), FormatAmount(price - hasGoodsCount)));
    // With a price of 1000 and a rate of 0.5 the threshold is 500: holding 600 reports true with
    // 400 missing, holding 400 reports false with 600 missing, and holding 1000 reports false. At
    // the default rate of 1 the threshold is the price itself, so apart from float rounding of
    // large prices nobody is both short and above it. The report is made on each call, false
    // included, so that a listener can take back an earlier true.
    canFix(isShort && hasGoodsCount >= SaturatingCast<std::int64_t>(static_cast<float>(price) * fixCoinRate));
}

void PreinstallButton::SetNormalText(std::string_view textID) {
    // Changes the look and this look's own label only; a price written before stays in its labels
    // until the next SetPrice.
    DiffStyle_->Display(PreinstallButtonStyle::Normal);
    NormalText_->SetTextId(TextId(std::string(textID)));
}

void PreinstallButton::SetRewardText(std::string_view textID) {
    DiffStyle_->Display(PreinstallButtonStyle::Reward);
    RewardText_->SetTextId(TextId(std::string(textID)));
}

void PreinstallButton::SetDisableText(std::string_view textID) {
    DiffStyle_->Display(PreinstallButtonStyle::Disable);
    DisableText_->SetTextId(TextId(std::string(textID)));
}

void PreinstallButton::OnEnable() {
    Button_->onClick.Add(this, &PreinstallButton::OnClicked);
}

void PreinstallButton::OnDisable() {
    // The button may be gone before this component is disabled.
    if (Button_)
        Button_->onClick.Remove(this, &PreinstallButton::OnClicked);
}

// Serves both the price and the missing amount, so that the two are written in the same form.
std::string PreinstallButton::FormatAmount(std::int64_t amount) const {
    return _showByBigNum ? ToBigNumStr(amount) : ShownCount(amount);
}

} // namespace quorin
