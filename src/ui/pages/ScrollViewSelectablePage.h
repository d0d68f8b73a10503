#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class RecyclingList;
class UIButton;

/// Pages through a horizontal list with a left and a right button.
class ScrollViewSelectablePage : public GameBase {
public:
    /// Jumps there at once.
    void FocusAt(int dataIndex);

    /// With wrapping, the index runs on beyond the ends of the list.
    Signal<int> onSelectPage;

private:
    FIELDS(ScrollView_, LeftButton_, RightButton_, TweenTime_, Repeatable_, Index_)

    void OnCreate() override;
    void OnStart() override { FocusAt(Index_); }
    void Turn(int step);

    Ref<RecyclingList> ScrollView_;
    Ref<UIButton> LeftButton_;
    Ref<UIButton> RightButton_;
    float TweenTime_ = 1;
    /// Whether paging wraps around.
    bool Repeatable_ = false;
    int Index_ = 0;
};

} // namespace quorin
