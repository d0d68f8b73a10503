#pragma once

#include "core/base/GameBase.h"
#include "engine/tween/Tween.h"

namespace quorin {

class RecyclingList;
class UIButton;

/// Pages through a horizontal list with a left and a right button.
class ScrollViewSelectablePage : public GameBase {
public:
    /// Jumps there at once.
    void FocusAt(int dataIndex);
    int GetIndex() const { return Index_; }

    /// Raised when a page has come to rest. With wrapping, the index runs on beyond the ends of the list.
    Signal<int> onSelectPage;

private:
    FIELDS(ScrollView_, LeftButton_, RightButton_, TweenTime_, Repeatable_, Index_)

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { FocusAt(Index_); }
    void TurnLeft() { Turn(-1); }
    void TurnRight() { Turn(1); }
    void Turn(int step);

    Ref<RecyclingList> ScrollView_;
    Ref<UIButton> LeftButton_;
    Ref<UIButton> RightButton_;
    float TweenTime_ = 1;
    /// Whether paging wraps around.
    bool Repeatable_ = false;
    int Index_ = 0;
    Tween m_Tween;
};

} // namespace quorin
