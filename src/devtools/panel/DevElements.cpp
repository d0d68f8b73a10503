/*
 * Implements the pages of the developer panel and what stands on them: buttons, links between
 * pages, labels and text fields. A page lays its elements out in a grid and draws each one through
 * `DevGui`; a button acts inside its own draw call, so a click can switch pages in the middle of a
 * pass. Links down own their page and links up hold it weakly, so parent and child do not keep
 * each other alive.
 */
#include "devtools/panel/DevElements.h"

#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "devtools/panel/DevGUIRenderer.h"

#include <algorithm>

namespace quorin {
namespace Develope {
namespace {

// "A/B" gives "B", a text without a slash comes back whole, and one that ends in a slash gives an
// empty text.
std::string LastSegment(const std::string& text) {
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

/// A caption in the tester's language. The ids of rows and screens that some pages list have no text and
/// are shown as they stand.
std::string Caption(const std::string& name) {
    return LanguageManager::Instance().HasText(name) ? ToLanguage(name) : name;
}

} // namespace

DevPannel::DevPannel(std::string nameID) : m_NameID(std::move(nameID)) {
    // Orientation is read once, when the page is built; turning the screen later does not change
    // its grid. Nine rows end at 8 * 60 + 50 = 530, within the view's height of 640.
    if (DevGUIRenderer::IsLandscape()) {
        ScrollViewH = 640;
        ScrollViewY = 30;
        ScrollViewW = 1136;
        perColumnShowCount = 9;
    }
}

void DevPannel::AddContent(ElementPtr element) {
    // Null is ignored. Duplicates are judged by pointer, so two different elements may share a
    // name, and `FindChild` then returns the earlier one.
    if (element && std::ranges::find(m_Contents, element) == m_Contents.end())
        m_Contents.push_back(std::move(element));
}

ElementPtr DevPannel::FindChild(std::string_view nameID) const {
    const auto found =
        std::ranges::find_if(m_Contents, [nameID](const ElementPtr& e) { return e->NameID() == nameID; });
    return found == m_Contents.end() ? nullptr : *found;
}

GuiRect DevPannel::GetRect(int index) const {
    // Integer division picks the column and the remainder the row: with 15 per column, index 17 is
    // column 1, row 2, at {210, 120}.
    return {static_cast<float>(index / perColumnShowCount * (btnSpacing + btnWidth)),
            static_cast<float>(index % perColumnShowCount * (btnSpacing + btnHeight)),
            static_cast<float>(btnWidth), static_cast<float>(btnHeight)};
}

void DevPannel::OnGUI(DevGui& gui, const GuiRect&) {
    const int count = static_cast<int>(m_Contents.size());
    // Counts the full columns; the one added below makes room for a partly filled one. 16 elements
    // at 15 per column give 1 + 1 columns, 420 units wide.
    const int columns = count / perColumnShowCount;
    gui.BeginScrollView(
        {0, static_cast<float>(ScrollViewY), static_cast<float>(ScrollViewW),
         static_cast<float>(ScrollViewH)},
        {static_cast<float>((btnWidth + btnSpacing) * (columns + 1)), static_cast<float>(ScrollViewH)},
        scrollPos);
    // A button may change the page, or this page's list: draw from a copy.
    const std::vector<ElementPtr> contents = m_Contents;
    for (int i = 0; i < count; ++i)
        contents[static_cast<std::size_t>(i)]->OnGUI(gui, GetRect(i));
    gui.EndScrollView();
}

void BaseDevButton::OnGUI(DevGui& gui, const GuiRect& rect) {
    if (gui.Button(rect, Caption(NameID())))
        OnClick();
}

DevButtonDelegate::DevButtonDelegate(std::string name, std::function<void()> onClick)
    : BaseDevButton(std::move(name)), m_OnClick(std::move(onClick)) {}

DevButtonDelegate::DevButtonDelegate(std::string name, std::function<std::string()> getName,
                                     std::function<void()> onClick)
    : BaseDevButton(std::move(name)), m_OnClick(std::move(onClick)), m_GetName(std::move(getName)) {}

void DevButtonDelegate::OnClick() {
    if (m_OnClick)
        m_OnClick();
}

// The name is refreshed after drawing, so a change shows one pass later. It also becomes the key
// for `FindChild`; cutting it to the last segment keeps slashes, which separate paths, out of it.
void DevButtonDelegate::OnGUI(DevGui& gui, const GuiRect& rect) {
    BaseDevButton::OnGUI(gui, rect);
    if (m_GetName)
        SetNameID(LastSegment(m_GetName()));
}

// `m_HasPrev` tells a button made without a page above from one whose page has since been
// destroyed, as the weak pointer is empty in both cases.
DevButtonBack::DevButtonBack(std::string name, std::shared_ptr<IDevGUIContainer> prevPannel)
    : BaseDevButton(std::move(name)), m_Prev(prevPannel), m_HasPrev(prevPannel != nullptr) {}

// Goes up if the page above still exists and hides the panel if there never was one; if that page
// is gone, nothing happens.
void DevButtonBack::Back() {
    if (const auto prev = m_Prev.lock())
        DevGUIRenderer::Instance().SetPannel(prev);
    else if (!m_HasPrev)
        DevGUIRenderer::Instance().ToggleVisible(false);
}

DevButtonNext::DevButtonNext(std::string name, std::shared_ptr<IDevGUIContainer> nextPannel)
    : BaseDevButton(std::move(name)), m_Next(std::move(nextPannel)) {}

void DevButtonNext::Next() {
    if (m_Next)
        DevGUIRenderer::Instance().SetPannel(m_Next);
}

DevLabel::DevLabel(std::string nameID, std::function<std::string()> getName)
    : m_NameID(std::move(nameID)), m_GetName(std::move(getName)) {}

void DevLabel::OnGUI(DevGui& gui, const GuiRect& rect) {
    gui.Label(rect, Shown(), GuiStyle{});
}

} // namespace Develope

DevInput::DevInput(std::string nameID, std::function<void(const std::string&)> onInputComplete)
    : m_NameID(std::move(nameID)), onInputComplete(std::move(onInputComplete)) {}

void DevInput::OnGUI(DevGui& gui, const GuiRect& rect) {
    // The address is joined to the name so that two fields of the same name do not share the
    // focus.
    Enter(gui.TextField(rect, m_NameID + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(this)),
                        m_Input));
}

void DevInput::Enter(std::string text) {
    // Runs on every pass with whatever the field returned, so this check is what limits the action
    // to real edits.
    if (text == m_Input)
        return;
    // Stored before the action runs, so `GetInput` already gives the new text inside it.
    m_Input = std::move(text);
    if (onInputComplete)
        onInputComplete(m_Input);
}

} // namespace quorin
