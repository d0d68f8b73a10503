#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class Image;
class PreinstallButton;
class SubbranchShopManagerDetails;
class Text;
class UIButton;

/// A manager chosen for an empty floor: his card, and the button that puts him to work there, or where he
/// works already.
class StackPop_SubbranchShopManagerSelect : public StackPopBase {
public:
    static Ref<StackPop_SubbranchShopManagerSelect> Open(const std::string& id, SubbranchCity city, int floor,
                                                         Callback<> onSelect);
    PreinstallButton& GetAssignButton() const { return *m_Button; }

private:
    FIELDS(m_Details, m_Button, m_Tran_Working, m_Txt_Working)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void OnAssign();

    Ref<SubbranchShopManagerDetails> m_Details;
    Ref<PreinstallButton> m_Button;
    Ref<Node> m_Tran_Working;
    Ref<Text> m_Txt_Working;
    std::string m_ID;
    SubbranchCity m_City = SubbranchCity::ChengDu;
    int m_Floor = 0;
    Callback<> m_OnSelect;
};

/// The manager of a floor, with his three actions: change him, raise his level, or let him go.
class StackPop_SubbranchPlacingShopManager : public StackPopBase {
public:
    static Ref<StackPop_SubbranchPlacingShopManager> Open(SubbranchCity city, int floor, Callback<> onChange);

private:
    FIELDS(m_Details, m_Button, m_Button2, m_Button3)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void OnChange();
    void OnLevelUp();
    void OnDismiss();

    Ref<SubbranchShopManagerDetails> m_Details;
    Ref<PreinstallButton> m_Button;
    Ref<PreinstallButton> m_Button2;
    Ref<UIButton> m_Button3;
    SubbranchShopManagerPlacingModel m_Placing;
    Callback<> m_OnChange;
};

/// One side of the swap: a manager's face, level, name and skill.
class SubbranchSwapShopManagerViewSingle : public GameBase {
public:
    void SetData(const std::string& id);

private:
    FIELDS(m_Icon, m_RankIcon, m_LevelText, m_Name, m_SkillText)

    Ref<Image> m_Icon;
    Ref<Image> m_RankIcon;
    Ref<Text> m_LevelText;
    Ref<Text> m_Name;
    Ref<Text> m_SkillText;
};

/// The floor's manager beside the one who would take his place.
class StackPop_SubbranchSwapShopManagerView : public StackPopBase {
public:
    static Ref<StackPop_SubbranchSwapShopManagerView> Open(SubbranchCity city, int floor,
                                                           const std::string& next, Callback<> onChanged);

private:
    FIELDS(m_Left, m_Right, m_Button)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void OnReplace();

    Ref<SubbranchSwapShopManagerViewSingle> m_Left;
    Ref<SubbranchSwapShopManagerViewSingle> m_Right;
    Ref<PreinstallButton> m_Button;
    SubbranchCity m_City = SubbranchCity::ChengDu;
    int m_Floor = 0;
    std::string m_Next;
    Callback<> m_OnChanged;
};

} // namespace quorin
