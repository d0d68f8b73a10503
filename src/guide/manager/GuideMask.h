#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace quorin {

class BaseGuidePoint;
class CanvasGroup;

/// Covers the game while a tutorial runs. Only what is lifted above it can be tapped.
class BaseGuideMask : public Component {
public:
    /// Fades in or out. Hiding drops all that is lifted.
    virtual void ToggleMaskVisible(bool visible) = 0;
    /// A clear mask still takes the taps.
    virtual void ToggleMaskColor(bool isClear) = 0;
    virtual void SetTarget(BaseGuidePoint& target) = 0;
    virtual void SetHighlight(const Ref<Node>& target, bool isHighlight) = 0;
    virtual void CancelHighlights() = 0;

    void SetHighlights(const std::vector<Ref<Node>>& targets, bool isHighlight);
    /// What covers the game and keeps its taps.
    const Ref<Image>& GetBlockImage() const { return BlockImage_; }

    /// Holds the next guide point back.
    bool isFading = false;

private:
    FIELDS(BlockImage_)

    Ref<Image> BlockImage_;
};

/// Lifts a node by giving it the drawing order just above its own.
class GuideMask : public BaseGuideMask {
public:
    void ToggleMaskVisible(bool visible) override;
    void ToggleMaskColor(bool isClear) override;
    void SetTarget(BaseGuidePoint& target) override;
    void SetHighlight(const Ref<Node>& target, bool isHighlight) override;
    void CancelHighlights() override;

    const Ref<Node>& GetHighlightParent() const { return HighlightParent_; }
    /// The order of the highlight parent's canvas, 0 without one. What is lifted lies just above it.
    int LayerOrderBase() const;

private:
    FIELDS(HighlightParent_, Canvas_)

    Ref<Node> HighlightParent_;
    Ref<CanvasGroup> Canvas_;
    std::vector<Ref<Node>> HightLightings_;
    Tween FadeTween_;
};

} // namespace quorin
