#pragma once

#include "devtools/panel/DevElements.h"

#include <memory>
#include <string_view>

namespace quorin {
namespace Develope {

/// The tree of pages, the page shown, and whether the panel shows. Reach it with
/// `DevGUIRenderer::Instance()`.
class DevGUIRenderer {
public:
    static DevGUIRenderer& Instance();

    /// Builds the tree once, from every register.
    void Init();
    bool IsBuilt() const { return root != nullptr; }
    /// Draws the page shown, while the panel is open.
    void OnGUI(DevGui& gui);
    void SetPannel(std::shared_ptr<IDevGUIContainer> container);
    void ToggleVisible(bool isOpen) { IsOpen = isOpen; }

    /// The element at a '/'-separated path of names from the root page, or none.
    ElementPtr Find(std::string_view path) const;
    /// Shows the page that holds the element at `path` and presses it, as a tap on it would.
    /// False when there is no such button.
    bool Press(std::string_view path);
    /// Types into the field at `path`. False when there is no such field.
    bool Type(std::string_view path, std::string text);

    /// (W, H) of the panel's units for the screen as it is now.
    static Vec2 ReferenceSize();
    static bool IsLandscape();

    std::shared_ptr<IDevGUIContainer> root;
    std::shared_ptr<IDevGUIContainer> m_CurrentContainer;
    bool IsOpen = false;
};

/// Places elements in the tree.
class DevViewMaker {
public:
    /// Under a '/'-separated path of pages, which are made where missing.
    static void AddContent(std::string_view path, ElementPtr element);
};

} // namespace Develope
} // namespace quorin
