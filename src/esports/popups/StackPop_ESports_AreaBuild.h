#pragma once

#include "core/enums/ESportsEnums.h"
#include "ui/popups/StackPopBase.h"

#include <optional>

namespace quorin {

class Animator;
class ESportsAreaConditionInfoBorad;
class ESportsAreaConsumeInfoBorad;
class ESportsAreaLevelUpInfoBorad;
class ESportsAreaTopicBorad;
class PreinstallButton;

/// Where an area is built, upgraded or rebuilt into its next state, for coins or, when a few are missing, for
/// an advert and all the coins that the player has.
class StackPop_ESports_AreaBuild : public StackPopBase {
public:
    /// Empty if it could not open.
    static Ref<StackPop_ESports_AreaBuild> Open(ESportsAreaTypeEnum areaType);

    void SetAreaType(ESportsAreaTypeEnum areaType);
    Ref<PreinstallButton> GetPurchaseButton() const { return PurchaseButton_; }
    /// Opened from the team's list of areas, it is that list's next page; from the wing, it stands alone.
    PopName CoveredPop() const override { return PopName::Pop_ESports_AreaAndTeamMember; }

private:
    FIELDS(ESportsAreaTopicBorad_, ESportsAreaLevelUpInfoBorad_, ESportsAreaConditionInfoBorad_,
           ESportsAreaConsumeInfoBorad_, PurchaseButton_, AdsPurchaseButton_, m_LevelUpAnimation)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void SetButtons();
    void OnClickPurchase();
    void OnClickAdsPurchase();
    void CloseAfterPurchase();
    void AfterLevelUp();

    Ref<ESportsAreaTopicBorad> ESportsAreaTopicBorad_;
    Ref<ESportsAreaLevelUpInfoBorad> ESportsAreaLevelUpInfoBorad_;
    Ref<ESportsAreaConditionInfoBorad> ESportsAreaConditionInfoBorad_;
    Ref<ESportsAreaConsumeInfoBorad> ESportsAreaConsumeInfoBorad_;
    Ref<PreinstallButton> PurchaseButton_;
    Ref<PreinstallButton> AdsPurchaseButton_;
    OptionalRef<Animator> m_LevelUpAnimation;
    /// The page's size with room for the cost of a state change.
    std::optional<Vec2> m_FullSize;
    ESportsAreaTypeEnum m_AreaType = ESportsAreaTypeEnum::Nil;
};

} // namespace quorin
