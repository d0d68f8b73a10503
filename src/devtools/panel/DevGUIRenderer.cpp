/*
 * Holds the tree of developer pages, draws the open one and lets code reach elements by a
 * slash-separated path. `Init` creates the root and then runs the registered button sets;
 * `DevViewMaker::AddContent` hangs elements under that root and creates the pages missing on the
 * way. `Find` walks the same tree, and `Press` and `Type` use it to act as a tap or typing would.
 * Clicks and scripted presses both change the page through `SetPannel`.
 */
#include "devtools/panel/DevGUIRenderer.h"

#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/draw/Screen.h"

#include <typeinfo>

namespace quorin {
namespace Develope {
namespace {

constexpr Vec2 kPortrait{640, 1138};
constexpr Vec2 kLandscape{1138, 640};

// Empty segments are dropped, so "/A//B/" gives "A" and "B". The results are views into `path`,
// whose characters must outlive them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (!segment.empty())
            segments.push_back(segment);
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

/// The page that a child leads into: itself, or the page of a link down.
std::shared_ptr<IDevGUIContainer> PageOf(const ElementPtr& child) {
    if (auto page = std::dynamic_pointer_cast<IDevGUIContainer>(child))
        return page;
    // A back button is a link too, but its `NextPannel` is null, so no path leads upwards through
    // it.
    if (const auto link = std::dynamic_pointer_cast<IDevGUILinkerCommand>(child))
        return link->NextPannel();
    return nullptr;
}

} // namespace

DevGUIRenderer& DevGUIRenderer::Instance() {
    return App::Get<DevGUIRenderer>();
}

bool DevGUIRenderer::IsLandscape() {
    const Vec2 size = App::Get<Screen>().GetSize();
    // A square screen counts as portrait.
    return size.x > size.y;
}

Vec2 DevGUIRenderer::ReferenceSize() {
    return IsLandscape() ? kLandscape : kPortrait;
}

void DevGUIRenderer::Init() {
    // A repeated call keeps the existing tree.
    if (root)
        return;
    // The root must exist before the button sets run, as `DevViewMaker::AddContent` drops
    // everything while there is none. Its back button has no page above and so closes the panel.
    root = std::make_shared<DevPannel>("Root");
    root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
    for (const auto& buttons : DevelopeButtonRegister::CreateAll())
        buttons->Init();
    m_CurrentContainer = root;
}

void DevGUIRenderer::OnGUI(DevGui& gui) {
    if (!IsOpen || !m_CurrentContainer)
        return;
    const Vec2 reference = ReferenceSize();
    gui.BeginPass(reference);
    gui.Box({0, 0, reference.x, reference.y});
    // The copy keeps the page alive while it draws, even if a button replaces
    // `m_CurrentContainer`; the new page first appears in the next pass.
    const auto page = m_CurrentContainer;
    Guarded("the developer panel", [&] { page->OnGUI(gui, {0, 0, reference.x, reference.y}); });
    gui.EndPass();
}

void DevGUIRenderer::SetPannel(std::shared_ptr<IDevGUIContainer> container) {
    // Null leaves the current page open.
    if (container)
        m_CurrentContainer = std::move(container);
}

// Every segment but the last must lead into a page; the last is returned as the element itself, so
// a path to a sub-page ends at its link button. An empty path gives the root, and a missing step
// gives null.
ElementPtr DevGUIRenderer::Find(std::string_view path) const {
    if (!root)
        return nullptr;
    std::shared_ptr<IDevGUIContainer> page = root;
    const std::vector<std::string_view> segments = Segments(path);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        ElementPtr child = page->FindChild(segments[i]);
        if (!child || i + 1 == segments.size())
            return child;
        page = PageOf(child);
        if (!page)
            return nullptr;
    }
    return root;
}

// Opens the page that holds the button before clicking it, so that the action starts from the same
// page as after a real tap. The result tells only whether a button was found.
bool DevGUIRenderer::Press(std::string_view path) {
    const auto button = std::dynamic_pointer_cast<IDevGUILayoutButton>(Find(path));
    if (!button)
        return false;
    const std::vector<std::string_view> segments = Segments(path);
    std::string parent;
    // For "A/B/C" this builds "A/B/"; `Segments` ignores the trailing slash.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i)
        parent += std::string(segments[i]) + "/";
    SetPannel(parent.empty() ? root : PageOf(Find(parent)));
    Guarded("the developer panel", [&] { button->OnClick(); });
    return true;
}

bool DevGUIRenderer::Type(std::string_view path, std::string text) {
    const auto field = std::dynamic_pointer_cast<DevInput>(Find(path));
    if (!field)
        return false;
    // Goes through `Enter`, so a text equal to the current one does not run the field's action.
    Guarded("the developer panel", [&] { field->Enter(std::move(text)); });
    return true;
}

// Follows the path from the root and adds the element to the page at its end. With nothing there
// yet, "A/B" creates page A behind a link in the root and page B behind a link in A.
void DevViewMaker::AddContent(std::string_view path, ElementPtr element) {
    DevGUIRenderer& renderer = DevGUIRenderer::Instance();
    std::shared_ptr<IDevGUIContainer> current = renderer.root;
    if (!current)
        return;
    for (const std::string_view segment : Segments(path)) {
        const ElementPtr child = current->FindChild(segment);
        if (!child) {
            auto page = std::make_shared<DevPannel>(std::string(segment));
            page->AddContent(std::make_shared<DevButtonBack>("返回", current));
            // The link carries the segment's name, by which later paths find the page again, and
            // it is what keeps the page alive.
            current->AddContent(std::make_shared<DevButtonNext>(std::string(segment), page));
            current = page;
        } else if (auto page = std::dynamic_pointer_cast<IDevGUIContainer>(child)) {
            current = page;
        } else if (const auto link = std::dynamic_pointer_cast<IDevGUILinkerCommand>(child)) {
            if (link->NextPannel())
                current = link->NextPannel();
            else
                LogError("<color=red>{0}</color> 没有下级界面", child->NameID());
        } else {
            // Through a reference to a polymorphic type, `typeid` gives the object's actual class,
            // not the interface.
            const IDevGUIRenderer& shown = *child;
            LogError("<color=red>{0}</color> type=={1} , 不是 IDevGUIContainer 类型", child->NameID(),
                     TypeName(typeid(shown)));
        }
    }
    current->AddContent(std::move(element));
}

} // namespace Develope
} // namespace quorin
