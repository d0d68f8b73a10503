#pragma once

#include "core/base/GameBase.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;

/// One owned manager: his face, level, skill for the floor, where he works, and his two actions.
class SubbranchShopManagerCell : public GameBase {
public:
    void Refresh(const std::string& id, SubbranchCity city, int floor);
    const Ref<UIButton>& GetPlaceButton() const { return m_PlaceButton; }
    const Ref<UIButton>& GetLevelUpButton() const { return m_LevelUpButton; }

private:
    FIELDS(m_Icon, m_NameText, m_LevelText, m_SkillText, m_PlaceText, m_PlaceButton, m_PlaceLabel,
           m_LevelUpButton)

    Ref<Image> m_Icon;
    Ref<Text> m_NameText;
    Ref<Text> m_LevelText;
    Ref<Text> m_SkillText;
    Ref<Text> m_PlaceText;
    Ref<UIButton> m_PlaceButton;
    Ref<Text> m_PlaceLabel;
    Ref<UIButton> m_LevelUpButton;
};

/// The managers for one floor: put one to work there, swap the one who works there, or raise a level.
class Pop_SubbranchShopManagerSelectList : public PopBase {
public:
    static void OpenFor(SubbranchCity city, int floor);

private:
    FIELDS(m_Title, m_Income, m_Cells)

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnPlace(std::size_t cell);
    void OnLevelUp(std::size_t cell);

    Ref<Text> m_Title;
    Ref<Text> m_Income;
    std::vector<Ref<SubbranchShopManagerCell>> m_Cells;
    std::vector<std::string> m_Shown;
    SubbranchCity m_City = SubbranchCity::ChengDu;
    int m_Floor = 0;
};

} // namespace quorin
