#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rules/Subbranch.h"

#include <string>

namespace quorin {

class Image;
class Text;
struct ShopManagerCfg;

/// The texts of one level of a manager, as his cards and his level-up show it: the level, the three
/// attributes and the skill.
struct ShopManagerLevelTexts {
    Text& level;
    Text& business;
    Text& negotiate;
    Text& management;
    Text& skill;

    /// Fills them for `level` of the manager; an attribute without a row reads 0, and a level without a
    /// skill leaves the skill blank. `suitsFloor` lights the skill for the floor's trade.
    void Show(const ShopManagerCfg& config, int level, bool suitsFloor) const;
};

/// A manager's card on the placing screens: face and rank, name, where he works, level, the three
/// attributes, his skill for the floor, and what the floor makes a cycle with him on it.
class SubbranchShopManagerDetails : public GameBase {
public:
    void Show(const std::string& id, SubbranchCity city, int floor);

private:
    FIELDS(m_CharacterIcon, m_RankIcon, m_NameText, m_PlacePos, m_CurrentLevelText,
           m_CurrentBusinessAmountText, m_CurrentNegotiateAmountText, m_CurrentManagementAmountText,
           m_CurrentSkillText, m_IncomeText)

    Ref<Image> m_CharacterIcon;
    Ref<Image> m_RankIcon;
    Ref<Text> m_NameText;
    Ref<Text> m_PlacePos;
    Ref<Text> m_CurrentLevelText;
    Ref<Text> m_CurrentBusinessAmountText;
    Ref<Text> m_CurrentNegotiateAmountText;
    Ref<Text> m_CurrentManagementAmountText;
    Ref<Text> m_CurrentSkillText;
    OptionalRef<Text> m_IncomeText;
};

/// The floor's store type: `StorefrontCfg::StoreType`, 0 for a floor without a style.
int StoreTypeOfFloor(SubbranchCity city, int floor);

} // namespace quorin
