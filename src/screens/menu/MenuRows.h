#pragma once

#include "ui/pages/ScrollViewRows.h"

namespace quorin {

class RecyclingList;
class Text;
class UIButton;

/// The decorations of one slot under its name. Arrows at its ends lead to the cards that are out of view.
class Menu_Page_1_HorizontalList : public ScrollViewSubView {
public:
    /// The cards' data are `const HallDecorateCfg*`.
    void UpdateItem(int index, const std::any& data) override;
    void UpdateText();

private:
    FIELDS(Topic_, m_Owned, m_List, m_Earlier, m_Later)

    void OnCreate() override;
    void OnEnable() override { UpdateText(); }
    int CountOwned() const;
    void UpdateArrows();

    Ref<Text> Topic_;
    Ref<Text> m_Owned;
    Ref<RecyclingList> m_List;
    Ref<UIButton> m_Earlier;
    Ref<UIButton> m_Later;
};

/// A row of game cards, whose data are game ids.
class Menu_Page_2_HorizontalList : public ScrollViewSubGroup {};

} // namespace quorin
