#pragma once

#include "engine/base/Ref.h"
#include "engine/controls/PointerHandler.h"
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
           m_CompletionTiemText, m_PreButton, m_ShowIfComplete, m_AwardsTopic)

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
    /// Over the awards: what the stage under way pays, or what the tournament or its practice may give.
    OptionalRef<Text> m_AwardsTopic;
    std::string m_ReadID;
};

/// Pages through every tournament, starting at the first one not yet won. The arrows and a sideways swipe
/// slide the next page in.
class Pop_ESportsSelectMatch : public PopBase, public DragHandler {
public:
    static constexpr float kSlideSeconds = 0.35f;
    /// A swipe shorter than this share of the page springs back.
    static constexpr float kSwipeShare = 0.2f;
    /// A page a whole width off the middle is drawn this much smaller.
    static constexpr float kAwayShrink = 0.15f;

    /// The page of a tournament, or empty.
    Ref<ESportsSelectMatch_PagePrefab> Find(const std::string& id) const;
    int focusIndex() const { return m_FocusIndex; }
    int GetFocusIndex() const { return m_Selected; }
    /// Shows the page at once.
    void Select(int index);
    /// Slides the page in from the side that it lies on.
    void SlideTo(int index);

    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    FIELDS(m_TotalBattleText, m_Pages, m_PagePrefab, m_PrevCellButton, m_NextCellButton, m_TopicText,
           m_PracticeTag)

    void OnInited() override;
    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void InitScrollView();
    void RefreshArrow();
    void OnPrev() { SlideTo(m_Selected - 1); }
    void OnNext() { SlideTo(m_Selected + 1); }
    Node& PageNode(int index) const { return m_PageList[static_cast<std::size_t>(index)]->GetNode(); }
    /// How far the pointer has gone sideways since the drag began, in the pages' own units.
    float DragDistance(const PointerEvent& event) const;
    void SettleAll();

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
    /// Where the page under the finger stood when the drag began.
    float m_DragStart = 0;
};

} // namespace quorin
