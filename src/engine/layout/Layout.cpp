/*
 * Passes over the enabled controllers, all widths before the first height, and offers the helpers
 * with which they read and set sizes. Enabling or disabling a controller edits the shared list and
 * marks the layout as changed, as ContentChanged does. Run clears that mark, and RunIfChanged
 * makes another pass only if it has been set since.
 */
#include "engine/layout/Layout.h"

#include "engine/base/App.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/scene/LayoutSource.h"

namespace quorin {
namespace {

/// By value: a controller may come or go while others arrange.
void ArrangeAll(const std::vector<Ref<LayoutController>> controllers) {
    for (const Axis axis : {kHorizontal, kVertical})
        for (const auto& controller : controllers)
            if (controller && controller->IsEnabled())
                controller->Arrange(axis);
}

} // namespace

void LayoutController::OnEnable() {
    Layout& layout = App::Get<Layout>();
    layout.m_Controllers.emplace_back(this);
    layout.m_Changed = true;
}

void LayoutController::OnDisable() {
    Layout& layout = App::Get<Layout>();
    std::erase(layout.m_Controllers, this);
    layout.m_Changed = true;
}

void Layout::Run() {
    // Cleared before the pass, so that a change made while controllers arrange still leads
    // RunIfChanged to another pass.
    m_Changed = false;
    Guarded("layout", [this] { ArrangeAll(m_Controllers); });
}

void Layout::RunIfChanged() {
    if (m_Changed)
        Run();
}

void Layout::ContentChanged() {
    if (Layout* layout = App::Find<Layout>())
        layout->m_Changed = true;
}

void Layout::RunNow(Node& root) {
    ArrangeAll(root.GetAllInChildren<LayoutController>());
}

// Zero from an element or a source is an answer; a negative extent passes the question on.
float Layout::PreferredExtent(const Node& node, Axis axis) {
    if (const auto element = node.Get<LayoutElement>(); element && element->GetPreferredSize()[axis] >= 0)
        return element->GetPreferredSize()[axis];
    // A group outranks the picture behind it.
    if (const auto group = node.Get<LayoutGroup>(); group && group->IsEnabled())
        return group->Measure(axis);
    if (const auto source = node.Get<LayoutSource>()) {
        const float extent = axis == kHorizontal ? source->GetPreferredWidth() : source->GetPreferredHeight();
        if (extent >= 0)
            return extent;
    }
    return node.GetSize()[axis];
}

void Layout::SetExtent(Node& node, Axis axis, float extent) {
    // Rounding must not count as a change, or a text would be set anew in every frame.
    constexpr float kNoticeable = 0.001f;
    Vec2 delta = node.GetSizeDelta();
    // The change is added to the size delta, which need not equal the size: a node 80 wide with a
    // delta of -20, asked to be 100 wide, gets a delta of 0.
    const float change = extent - node.GetSize()[axis];
    delta[axis] += change;
    if (std::abs(change) > kNoticeable)
        node.SetSizeDelta(delta);
}

} // namespace quorin
