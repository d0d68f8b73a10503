#pragma once

#include "ui/popups/StackPopBase.h"

#include <string>

namespace quorin {

class Animator;
class PCComponentRect;
class Text;

/// Celebrates a model just bought: the part, then the cafe's new benchmark score rolling up, then the
/// buttons.
class StackPop_HasGetNewComponentPanel : public StackPopBase {
public:
    void Show(const std::string& id);

private:
    FIELDS(PCInfo_, MainAnimator_, Score_, Rank_, m_Text1, ButtonArea_)

    PopName ParentPop() const override { return PopName::Pop_PCLevelUp; }
    void Closed() override;

    std::string DelayTimerName() const;
    /// The buttons wait until the score has been told.
    void ToggleButtons(bool visible) const;
    void Reveal();

    Ref<PCComponentRect> PCInfo_;
    OptionalRef<Animator> MainAnimator_;
    Ref<Text> Score_;
    Ref<Text> Rank_;
    Ref<Text> m_Text1;
    Ref<Node> ButtonArea_;
};

} // namespace quorin
