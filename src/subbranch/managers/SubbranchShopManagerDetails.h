#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rules/Subbranch.h"

#include <string>

namespace quorin {

class Image;
class Text;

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
