#pragma once

#include "engine/scene/Node.h"

namespace quorin {

/// Doubles as the index into a Vec2.
enum Axis { kHorizontal, kVertical };

/// Room around content, written as [left, top, right, bottom].
using Padding = std::array<float, 4>;

/// A component that sizes its node or places its children. While it is enabled it does so in every
/// frame, so nothing ever has to be marked as changed for the next frame; what changes after the frame's
/// pass is laid out again before it is drawn.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Runs the enabled controllers: all widths first, since the height of a text depends on its width.
class Layout {
public:
    void Run();
    /// Runs again before a picture is taken if words have changed, or controllers come or gone, since the
    /// last pass: so that a text set late in a frame, or between frames, is never drawn in the old layout.
    void RunIfChanged();
    /// Called by whatever changes the size that content asks for.
    static void ContentChanged();

    /// Lays out a subtree at once, for code that must measure it in the frame in which it was filled.
    static void RunNow(Node& root);

    /// What the node's content asks for; its present size if nothing on it has an opinion.
    static float PreferredExtent(const Node& node, Axis axis);
    static void SetExtent(Node& node, Axis axis, float extent);

private:
    friend class LayoutController;

    /// Parents come before their children, because activation reaches them first.
    std::vector<Ref<LayoutController>> m_Controllers;
    bool m_Changed = false;
};

} // namespace quorin
