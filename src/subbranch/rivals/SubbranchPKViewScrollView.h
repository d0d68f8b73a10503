#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"
#include "subbranch/rivals/SubbranchPKRules.h"

namespace quorin {

class Image;
class UIButton;
class Node;
class Text;

/// One of the player's managers in the duel's list of candidates: face, rank, level, name, the three
/// attributes, and a mark while he is in the line-up. A tap asks to choose him, or to take him out.
class SubbranchPKViewScrollViewCellItem : public GameBase {
public:
    /// `onClickCall` hears the tap with the fighter shown.
    void Init(Callback<const PKFighter&> clickCall) { onClickCall = std::move(clickCall); }
    void UpdateData(const PKFighter& data);
    const PKFighter& Model() const { return model; }
    /// What a tap asks for: true to choose, false to take out.
    bool ClickSelect() const { return clickSelect; }
    void Btn_OnClick();

private:
    FIELDS(m_Chosen, m_Icon, m_Level, m_UserName, m_Business, m_Negotiate, m_Manager, m_Rank_icon, m_Button)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> m_Chosen;
    Ref<Image> m_Icon;
    Ref<Text> m_Level;
    Ref<Text> m_UserName;
    Ref<Text> m_Business;
    Ref<Text> m_Negotiate;
    Ref<Text> m_Manager;
    Ref<Image> m_Rank_icon;
    /// On the item's "TeamList_Panel".
    Ref<UIButton> m_Button;
    Callback<const PKFighter&> onClickCall;
    PKFighter model;
    bool clickSelect = false;
};

/// A row of the list: two candidates side by side, the second missing at the end of an odd count.
class SubbranchPKViewScrollViewCell : public GameBase {
public:
    void UpdateContent(const PKFighter& first, const PKFighter& second, Callback<const PKFighter&> onClick);
    const Ref<SubbranchPKViewScrollViewCellItem>& Item(int index) const { return index == 0 ? item1 : item2; }

private:
    FIELDS(item1, item2)

    Ref<SubbranchPKViewScrollViewCellItem> item1;
    Ref<SubbranchPKViewScrollViewCellItem> item2;
};

} // namespace quorin
