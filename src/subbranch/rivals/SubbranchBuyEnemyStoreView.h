#pragma once

#include "economy/rules/DefaultConditioin.h"
#include "engine/base/Callback.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class Image;
class PreinstallButton;
class Text;
class UIDescriptionLines;

/// What the purchase of a beaten store shows: its income, its cap, its conditions and its diamond price.
struct SubbranchBuyEnemyStoreViewModel {
    SubbranchCity city = SubbranchCity::ChengDu;
    int enemyStoreIndex = 0;
    std::string topicName;
    std::string illustractionName;
    std::vector<DefaultConditioin> conditions;
    std::int64_t benefitDiamondAmountPerMin = 0;
    std::int64_t benefitDiamondLimit = 0;
    std::string buttonName = "收购";
    std::int64_t buyPrice = 0;

    static std::optional<SubbranchBuyEnemyStoreViewModel> Get(SubbranchCity city, int index);
};

/// The purchase of a beaten rival store. An unmet condition links to the flagship's floor it concerns.
class SubbranchBuyEnemyStoreView : public PopBase {
public:
    void OnClick(Callback<> onClick);
    void RefreshView(const SubbranchBuyEnemyStoreViewModel& model);
    const Ref<PreinstallButton>& GetButton() const { return m_Button; }
    /// Waits for the flagship's floors and points at the one with this index.
    static Routine IWaitShowTipClick(SubbranchCity city, int index);

private:
    FIELDS(m_TopicText, m_Illustration, m_Lines, m_AwardInfoText_1, m_AwardInfoText_2, m_Button)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;

    Ref<Text> m_TopicText;
    Ref<Image> m_Illustration;
    Ref<UIDescriptionLines> m_Lines;
    Ref<Text> m_AwardInfoText_1;
    Ref<Text> m_AwardInfoText_2;
    Ref<PreinstallButton> m_Button;
    std::optional<SubbranchBuyEnemyStoreViewModel> m_Model;
};

/// Opens the purchase of a beaten store and buys it: the map, the city's income and the tips of what the
/// last purchase of a city unlocks follow. One per game.
class SubbranchBuyEnemyStoreViewController {
public:
    static SubbranchBuyEnemyStoreViewController& Instance();

    void Open(SubbranchBuyEnemyStoreViewModel model);
    Ref<SubbranchBuyEnemyStoreView> View() const;
    const std::optional<SubbranchBuyEnemyStoreViewModel>& Model() const { return m_Model; }

    void MOnClick();
    /// Whether the store was bought; then `purchaseTime` is when. A refusal is told to the player.
    bool MPurchase(std::int64_t& purchaseTime);
    void MIfUnlockNewCityOpenTipView();
    void MIfUnlockSpecifalStroneFront();
    void Close();

private:
    std::optional<SubbranchBuyEnemyStoreViewModel> m_Model;
};

/// A bought rival store: its name and what it earns a minute.
struct SubbranchEnemyStoreHasBuyViewModel {
    std::string topicName;
    /// Always empty: nothing shows it.
    std::string illustrationResName;
    std::int64_t benefitDiamondAmountPerMin = 0;

    static std::optional<SubbranchEnemyStoreHasBuyViewModel> Get(SubbranchCity city, int index);
};

/// A tap on a bought store: its name and its income.
class Pop_SubbranchEnemyStoreHasBuyView : public PopBase {
public:
    static Ref<Pop_SubbranchEnemyStoreHasBuyView> Open(SubbranchEnemyStoreHasBuyViewModel model);
    void RefreshView(const SubbranchEnemyStoreHasBuyViewModel& model);

private:
    FIELDS(m_TopicName, m_DiamondBenefitAmountText)

    void Opened() override;

    Ref<Text> m_TopicName;
    Ref<Text> m_DiamondBenefitAmountText;
};

} // namespace quorin
