#pragma once

#include "core/base/GameBase.h"
#include "engine/base/NamedEnum.h"

#include <cstdint>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class Text;
class UIButton;

NAMED_ENUM(PreinstallButtonStyle, Purchase, Normal, Reward, Disable)

/// The button under an offer. It shows a price, plain words, a reward for watching an advert, or why the
/// offer is not to be had; and reports taps in all four looks.
class PreinstallButton : public GameBase {
public:
    /// Told at once whether the player is short of the price, but by so little that an advert may make up
    /// for it: he holds at least `fixCoinRate` of it.
    using CanFix = Callback<bool>;

    /// A price of 0 reads "Free".
    void SetPrice(std::int64_t price, std::string_view stateLanID, std::string_view spriteResName);

    // A price in one currency, with a note of how much is missing.
    void SetPriceWithFix_Coin(std::int64_t price, std::string_view stateLanID, float fixCoinRate = 1,
                              const CanFix& canFix = {});
    void SetPriceWithFix_Exp(std::int64_t price, std::string_view stateLanID, float fixCoinRate = 1,
                             const CanFix& canFix = {});
    void SetPriceWithFix_Debris(std::int64_t price, std::string_view stateLanID, float fixCoinRate = 1,
                                const CanFix& canFix = {});
    void SetPriceWithFix_Chip(std::int64_t price, std::string_view stateLanID, float fixCoinRate = 1,
                              const CanFix& canFix = {});
    void SetPriceWithFix_Diamond(std::int64_t price, std::string_view stateLanID, float fixCoinRate = 1,
                                 const CanFix& canFix = {});
    void MSetPriceWithFixCoin(std::int64_t price, std::int64_t hasGoodsCount, std::string_view stateLanID,
                              std::string_view spriteResName, float fixCoinRate, const CanFix& canFix,
                              std::string_view notEnoughStrFormat1);

    void SetNormalText(std::string_view textID);
    void SetRewardText(std::string_view textID);
    void SetDisableText(std::string_view textID);

    UIButton& GetButton() const { return *Button_; }

    Signal<> onClick;

private:
    FIELDS(Button_, DiffStyle_, Price_, State_, NeedPriceImageText_, _showByBigNum, NormalText_, RewardText_,
           DisableText_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() { onClick(); }
    std::string FormatAmount(std::int64_t amount) const;

    Ref<UIButton> Button_;
    Ref<DisplayObjectGroup> DiffStyle_;
    Ref<CustomImageText> Price_;
    Ref<Text> State_;
    OptionalRef<CustomImageText> NeedPriceImageText_;
    bool _showByBigNum = false;
    Ref<Text> NormalText_;
    Ref<CustomImageText> RewardText_;
    Ref<Text> DisableText_;
};

} // namespace quorin
