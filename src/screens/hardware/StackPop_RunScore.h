#pragma once

#include "core/enums/HallEnums.h"
#include "engine/base/Signal.h"
#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class Animator;
class Node;
class Text;
class UIButton;

/// The benchmark: each component is tested in turn, with a typed log and a rising total, and the fresh
/// score is stored at the end. Closed half-way, it stores nothing.
class StackPop_RunScore : public StackPopBase {
public:
    void StartTest();
    void ToggleOnTest(bool isTesting);

    /// When a test has run to its end.
    Signal<> onRunscoreComplete;

private:
    FIELDS(WatchRankListButton_, Content_, FinalScore_, CancelBlock_, RunscoreAnim_)

    PopName ParentPop() const override { return PopName::Pop_PCLevelUp; }
    void Opened() override { StartTest(); }
    void Closed() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TestName() const;
    Routine ITest();
    Routine IShowText(std::string append);
    Routine ITextWating();
    void OnClick_WatchRankListButton();

    Ref<UIButton> WatchRankListButton_;
    /// The log of the test.
    Ref<Text> Content_;
    Ref<Text> FinalScore_;
    /// Keeps taps away while the test runs.
    Ref<Node> CancelBlock_;
    OptionalRef<Animator> RunscoreAnim_;

    std::string _cacheText;
    PCComponentTypeEnum CurrentType_ = PCComponentTypeEnum::Nil;
};

} // namespace quorin
