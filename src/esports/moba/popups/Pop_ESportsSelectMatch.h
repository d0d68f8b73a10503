#pragma once

#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UIButton;
class UIDescriptionLines;

/// One tournament's page: its cup, what it pays, what it asks, and the button to enter or practise it.
class ESportsSelectMatch_PagePrefab : public GameBase {
public:
    void UpdateContent(const std::string& matchID);
    void UpdateItem();
    const std::string& ReadID() const { return m_ReadID; }
    Ref<PreinstallButton> GetButton() const { return m_PreButton; }

private:
    FIELDS(m_Icon, m_IconColor, m_NameText, m_ShowIfWinner, m_AwardsItems, m_Descriptions,
           m_CompletionTiemText, m_PreButton, m_ShowIfComplete)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickButton();
    void UpdateImage();
    void UpdateAwards();
    void UpdateConditions();
    void UpdateButton();

    Ref<Image> m_Icon;
    Ref<Node> m_IconColor;
    Ref<Text> m_NameText;
    Ref<Node> m_ShowIfWinner;
    Ref<GoodsItemsGroup> m_AwardsItems;
    Ref<UIDescriptionLines> m_Descriptions;
    Ref<Text> m_CompletionTiemText;
    Ref<PreinstallButton> m_PreButton;
    Ref<Node> m_ShowIfComplete;
    std::string m_ReadID;
};

/// Pages through every tournament, starting at the first one not yet won.
class Pop_ESportsSelectMatch : public PopBase {
public:
    /// The page of a tournament, or empty.
    Ref<ESportsSelectMatch_PagePrefab> Find(const std::string& id) const;
    int focusIndex() const { return m_FocusIndex; }
    int GetFocusIndex() const { return m_Selected; }
    void Select(int index);

private:
    FIELDS(m_TotalBattleText, m_Pages, m_PagePrefab, m_PrevCellButton, m_NextCellButton, m_TopicText,
           m_PracticeTag)

    void OnInited() override;
    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitScrollView();
    void RefreshArrow();
    void OnPrev() { Select(m_Selected - 1); }
    void OnNext() { Select(m_Selected + 1); }

    Ref<Text> m_TotalBattleText;
    Ref<Node> m_Pages;
    Ref<ESportsSelectMatch_PagePrefab> m_PagePrefab;
    Ref<UIButton> m_PrevCellButton;
    Ref<UIButton> m_NextCellButton;
    Ref<Text> m_TopicText;
    Ref<Node> m_PracticeTag;
    std::vector<Ref<ESportsSelectMatch_PagePrefab>> m_PageList;
    int m_FocusIndex = -1;
    int m_Selected = 0;
};

} // namespace quorin
