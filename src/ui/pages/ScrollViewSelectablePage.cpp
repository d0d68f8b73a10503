#include "ui/pages/ScrollViewSelectablePage.h"

#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(ScrollViewSelectablePage)

void ScrollViewSelectablePage::FocusAt(int dataIndex) {
    ScrollView_->JumpToIndex(dataIndex);
    Index_ = dataIndex;
    onSelectPage(Index_);
}

void ScrollViewSelectablePage::OnCreate() {
    LeftButton_->onClick.Add(this, [this] { Turn(-1); });
    RightButton_->onClick.Add(this, [this] { Turn(1); });
}

void ScrollViewSelectablePage::Turn(int step) {
    const int count = ScrollView_->GetCount();
    const int next = Index_ + step;
    if (count == 0 || (!Repeatable_ && (step < 0 ? next < 0 : next >= count)))
        return;
    Index_ = next;
    ScrollView_->GlideToIndex((next % count + count) % count, TweenTime_).OnComplete({this, [this] {
                                                                                          onSelectPage(
                                                                                              Index_);
                                                                                      }});
}

} // namespace quorin
