#include "ui/pages/ScrollViewSelectablePage.h"

#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(ScrollViewSelectablePage)

void ScrollViewSelectablePage::FocusAt(int dataIndex) {
    m_Tween.Kill();
    ScrollView_->JumpToIndex(dataIndex);
    Index_ = dataIndex;
    onSelectPage(Index_);
}

void ScrollViewSelectablePage::OnEnable() {
    LeftButton_->onClick.Add(this, &ScrollViewSelectablePage::TurnLeft);
    RightButton_->onClick.Add(this, &ScrollViewSelectablePage::TurnRight);
}

void ScrollViewSelectablePage::OnDisable() {
    if (LeftButton_)
        LeftButton_->onClick.Remove(this, &ScrollViewSelectablePage::TurnLeft);
    if (RightButton_)
        RightButton_->onClick.Remove(this, &ScrollViewSelectablePage::TurnRight);
}

void ScrollViewSelectablePage::Turn(int step) {
    const int count = ScrollView_->GetCount();
    const int next = Index_ + step;
    if (count == 0 || (!Repeatable_ && (step < 0 ? next < 0 : next >= count)))
        return;
    // Past either end a repeating pager goes round, and says which page it shows, never one beyond the list.
    Index_ = (next % count + count) % count;
    // A quick second tap pages on from where the first was going.
    m_Tween.Kill();
    m_Tween =
        ScrollView_->GlideToIndex(Index_, TweenTime_).OnComplete({this, [this] { onSelectPage(Index_); }});
}

} // namespace quorin
