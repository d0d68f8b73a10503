#pragma once

#include "engine/scene/Routine.h"
#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class GoodsItemsGroup;
class Image;
class PreinstallButton;
class SubbranchShopManagerFigure;
class Text;

/// One manager at his level beside the next: attributes, skill, what the level-up costs, and an advert that
/// makes up the last diamonds. It stays open after a level-up and shows the new level.
class StackPop_SubbranchShopManagerLevelUp : public StackPopBase {
public:
    /// `onLevelUp` runs after each level-up made here.
    static Ref<StackPop_SubbranchShopManagerLevelUp> Open(const std::string& characterID,
                                                          Callback<> onLevelUp = {});
    void RefreshView();

private:
    FIELDS(m_CharacterIcon, m_RankIcon, m_NameText, m_PlacePos, m_CurrentLevelText,
           m_CurrentBusinessAmountText, m_CurrentNegotiateAmountText, m_CurrentManagementAmountText,
           m_CurrentSkillText, m_NextLevel, m_NextLevelText, m_NextBusinessAmountText,
           m_NextNegotiateAmountText, m_NextManagementAmountText, m_NextSkillText, m_GoodsGroup, m_Items,
           m_UpLevelCondGameObj, m_CondDot, m_CondTxt, m_AreadyMaxLevel, m_Button, m_AdsButton, m_AdsLeft,
           m_LevelUpFlash, m_Figure)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void MLevelUp(bool ads);
    Routine PlayUpLevelAnim();

    Ref<Image> m_CharacterIcon;
    Ref<Image> m_RankIcon;
    Ref<Text> m_NameText;
    Ref<Text> m_PlacePos;
    Ref<Text> m_CurrentLevelText;
    Ref<Text> m_CurrentBusinessAmountText;
    Ref<Text> m_CurrentNegotiateAmountText;
    Ref<Text> m_CurrentManagementAmountText;
    Ref<Text> m_CurrentSkillText;
    Ref<Node> m_NextLevel;
    Ref<Text> m_NextLevelText;
    Ref<Text> m_NextBusinessAmountText;
    Ref<Text> m_NextNegotiateAmountText;
    Ref<Text> m_NextManagementAmountText;
    Ref<Text> m_NextSkillText;
    Ref<GoodsItemsGroup> m_GoodsGroup;
    Ref<Node> m_Items;
    Ref<Node> m_UpLevelCondGameObj;
    Ref<Image> m_CondDot;
    Ref<Text> m_CondTxt;
    Ref<Node> m_AreadyMaxLevel;
    Ref<PreinstallButton> m_Button;
    Ref<PreinstallButton> m_AdsButton;
    Ref<Text> m_AdsLeft;
    Ref<Node> m_LevelUpFlash;
    Ref<SubbranchShopManagerFigure> m_Figure;
    std::string m_CharacterID;
    Callback<> m_OnLevelUp;
};

} // namespace quorin
