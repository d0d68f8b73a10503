/*
 * Draws the panel's controls from a pool of reusable nodes and works out taps, drags, scrolling
 * and typing from the input of the current pass. `BeginPass` turns the pointer into panel units
 * and settles the press state, the controls then read that state while taking slots in drawing
 * order, and `EndPass` hides the slots left over and moves the drag state on. Controls must
 * therefore be drawn between the two calls. Between passes only the pool, the press being held and
 * the id of the focused field carry over; texts and scroll offsets belong to the caller.
 */
#include "devtools/gui/DevGui.h"

#include "engine/base/App.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace quorin {
namespace {

/// Above every screen, popup and toast of the game.
constexpr int kAboveEverything = 31000;
/// How far a press may wander, in panel units, before it is a drag rather than a tap.
constexpr float kDragSlop = 12;
/// Panel units that one notch of the wheel scrolls.
constexpr float kWheelStep = 70;

const Color kShade = Color::FromRgb(0x000000, 0.45f);
const Color kButton = Color::FromRgb(0x3a4a78, 0.92f);
const Color kButtonPressed = Color::FromRgb(0x5a6fb0, 0.95f);
const Color kField = Color::FromRgb(0xf4f1e6);
const Color kFieldFocused = Color::FromRgb(0xfffbd0);
const Color kFieldText = Color::FromRgb(0x1d1a2e);

// Pins both anchor and pivot to the parent's top left corner. The node's y axis grows upwards and
// the panel's downwards, hence the sign: offset {10, 30} becomes position {10, -30}.
void PlaceFromTopLeft(Node& node, Vec2 offset, Vec2 size) {
    node.SetAnchors({{0, 1}, {0, 1}});
    node.SetPivot({0, 1});
    node.SetAnchoredPosition({offset.x, -offset.y});
    node.SetSizeDelta(size);
}

// Removes one whole UTF-8 character: continuation bytes (binary 10xxxxxx) are popped until the
// lead byte has gone too. For C3 A9, A9 is popped and the loop goes on, then C3 is popped and it
// stops.
void DropLastCodePoint(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}

} // namespace

void DevGui::OnCreate() {
    Canvas& canvas = GetNode().GetOrAdd<Canvas>();
    canvas.SetFollowsCamera(true);
    canvas.SetOrder(kAboveEverything);
    GetNode().GetOrAdd<Raycaster>();
    // Created before any slot, and slots move themselves to the end of the siblings, so the shade
    // stays beneath the controls.
    Node& blocker = Node::Create("DevPanelBlocker", GetNode());
    blocker.SetAnchors({{0, 0}, {1, 1}});
    Image& shade = blocker.Add<Image>();
    shade.SetColor(kShade);
    shade.SetTakesTaps(true);
    blocker.SetActive(false);
    m_Blocker = blocker;
}

void DevGui::OnDisable() {
    DropFocus();
}

Vec2 DevGui::ToPanel(Vec2 screenPoint) const {
    const Vec2 world = Camera::ScreenToWorld(screenPoint);
    const Rect area = GetNode().GetWorldRect();
    const Vec2 size = area.Size();
    // A node without area would mean dividing by zero; the point returned instead lies outside any
    // rectangle that starts at 0 or beyond.
    if (size.x <= 0 || size.y <= 0)
        return {-1, -1};
    // With a reference of 640 x 1138, a pointer a quarter of the way in from the left and from the
    // top becomes {160, 284.5}.
    return {(world.x - area.min.x) / size.x * m_Reference.x, (area.max.y - world.y) / size.y * m_Reference.y};
}

void DevGui::BeginPass(Vec2 referenceSize) {
    // Has to be set before `ToPanel` runs below, which converts into these units.
    m_Reference = referenceSize;
    const Vec2 size = GetNode().GetSize();
    // Node units per panel unit, for each axis by itself: a node 1280 wide with a reference of 640
    // gives 2.
    m_Scale = {size.x / referenceSize.x, size.y / referenceSize.y};
    m_Used = 0;
    // The entries hold raw pointers to the callers' scroll offsets, so none may survive into a new
    // pass.
    m_Scrolls.clear();
    m_FocusSeen = false;
    m_Blocker->SetActive(true);

    const Input& input = App::Get<Input>();
    m_Pointer = ToPanel(input.PointerPosition());
    m_PressedAt.reset();
    m_Released = false;
    if (input.WasPressed()) {
        // `m_PressedAt` lasts for this pass only, while `m_HeldFrom` stays until the press is
        // over.
        m_PressedAt = m_Pointer;
        m_HeldFrom = m_Pointer;
        m_LastDrag = *m_Pointer;
        m_Dragged = false;
    } else if (m_HeldFrom && input.IsHeld() && glm::distance(*m_Pointer, *m_HeldFrom) > kDragSlop) {
        // Stays set until the next press, so wandering off and coming back does not turn a drag
        // into a tap again.
        m_Dragged = true;
    }
    // True only while `m_HeldFrom` has a value, which is what lets `Button` dereference it. A
    // press and release within one pass still count as a tap.
    m_Released = input.WasReleased() && m_HeldFrom && !m_Dragged;
}

void DevGui::EndPass() {
    // Slots are handed out from the front, so those from `m_Used` on were not drawn in this pass.
    for (std::size_t i = m_Used; i < m_Slots.size(); ++i)
        m_Slots[i].node->SetActive(false);
    // A press anywhere but on the field that has the keyboard takes it away.
    if (!m_FocusSeen || (m_PressedAt && m_Focus.empty()))
        DropFocus();
    const Input& input = App::Get<Input>();
    // Moved on only after the controls have run, so that `BeginScrollView` sees the movement since
    // the last pass. Until the slop is exceeded it stays at the press point: pressed at 100 and
    // first a drag at 130, the content moves by the full 30.
    if (m_Dragged && m_Pointer)
        m_LastDrag = *m_Pointer;
    // Forgotten only now, as buttons compare against it in the pass of the release. A new press in
    // this same pass keeps its own starting point.
    if (input.WasReleased() || !input.IsHeld())
        if (!input.WasPressed())
            m_HeldFrom.reset();
}

void DevGui::DropFocus() {
    // Text entry is ended only if a field of the panel had begun it.
    if (m_Focus.empty())
        return;
    m_Focus.clear();
    App::Get<Input>().EndTextEntry();
}

// Hands out the next pooled slot, growing the pool when it is used up. The reference holds only
// until the next call, since growing may move the slots. Colour and text remain from the slot's
// previous use, so each caller sets them.
DevGui::Slot& DevGui::Take(const GuiRect& rect) {
    if (m_Used == m_Slots.size()) {
        Node& node = Node::Create("DevGuiCell", GetNode());
        Image& image = node.Add<Image>();
        Node& caption = Node::Create("Caption", node);
        caption.SetAnchors({{0, 0}, {1, 1}});
        caption.SetSizeDelta({-6, -4});
        Text& text = caption.Add<Text>();
        text.SetWrap(true);
        text.SetAlign(TextAlign::Center);
        m_Slots.push_back({node, image, text});
    }
    Slot& slot = m_Slots[m_Used++];
    // A slot drawn as rich text last pass may be a button's now.
    slot.text->SetRich(false);
    slot.node->SetActive(true);
    // Later controls come to lie over earlier ones, whatever the order in which the pool was
    // built.
    slot.node->SetAsLastSibling();
    PlaceFromTopLeft(*slot.node, {rect.x * m_Scale.x, rect.y * m_Scale.y},
                     {rect.width * m_Scale.x, rect.height * m_Scale.y});
    return slot;
}

bool DevGui::Place(const GuiRect& rect, GuiRect& placed) const {
    placed = rect;
    if (m_Scrolls.empty())
        return true;
    const Scroll& scroll = m_Scrolls.back();
    // `rect` is relative to the content of the innermost scroll view. With the view at {0, 100}
    // and a scroll of {210, 0}, a cell at {420, 60} lands at {210, 160}.
    placed.x = scroll.view.x + rect.x - scroll.scroll->x;
    placed.y = scroll.view.y + rect.y - scroll.scroll->y;
    // Only what lies wholly inside the view is shown, so that nothing spills over its edge.
    constexpr float kTolerance = 0.5f;
    return placed.x >= scroll.view.x - kTolerance && placed.y >= scroll.view.y - kTolerance &&
           placed.x + placed.width <= scroll.view.x + scroll.view.width + kTolerance &&
           placed.y + placed.height <= scroll.view.y + scroll.view.height + kTolerance;
}

void DevGui::Box(const GuiRect& rect) {
    GuiRect placed;
    if (!Place(rect, placed))
        return;
    Slot& slot = Take(placed);
    slot.image->SetColor(kShade);
    slot.text->SetText("");
}

void DevGui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    GuiRect placed;
    if (!Place(rect, placed))
        return;
    Slot& slot = Take(placed);
    slot.image->SetColor(style.background);
    slot.text->SetRich(style.rich);
    slot.text->SetText(text);
    slot.text->SetFontSize(style.fontSize * m_Scale.y);
    // The caption may shrink to half its size at most.
    slot.text->SetMinFontSize(style.fontSize * m_Scale.y * 0.5f);
    slot.text->SetColor(style.text);
}

bool DevGui::Button(const GuiRect& rect, std::string_view caption) {
    GuiRect placed;
    if (!Place(rect, placed))
        return false;
    // Decides the look only; sliding off the button before the slop is reached shows it unpressed.
    const bool isHeld =
        m_HeldFrom && !m_Dragged && placed.Contains(*m_HeldFrom) && m_Pointer && placed.Contains(*m_Pointer);
    Slot& slot = Take(placed);
    slot.image->SetColor(isHeld ? kButtonPressed : kButton);
    slot.text->SetText(caption);
    slot.text->SetFontSize(16 * m_Scale.y);
    slot.text->SetMinFontSize(9 * m_Scale.y);
    slot.text->SetColor(Color::FromRgb(0xffffff));
    // Both ends of the press must lie on the button as it is placed now.
    return m_Released && placed.Contains(*m_HeldFrom) && placed.Contains(*m_Pointer);
}

// Keeps no text itself: the caller stores what is returned and passes it in again next pass. A
// field scrolled out of view returns early without marking the focus as seen, so `EndPass` takes
// the keyboard from it.
std::string DevGui::TextField(const GuiRect& rect, std::string_view id, std::string text) {
    GuiRect placed;
    if (!Place(rect, placed))
        return text;
    Input& input = App::Get<Input>();
    if (m_PressedAt && placed.Contains(*m_PressedAt) && m_Focus != id) {
        m_Focus = std::string(id);
        input.BeginTextEntry(input.PointerPosition());
    } else if (m_PressedAt && !placed.Contains(*m_PressedAt) && m_Focus == id) {
        DropFocus();
    }
    const bool focused = m_Focus == id;
    if (focused) {
        m_FocusSeen = true;
        // Events are applied in order of arrival, so a letter followed by Backspace within one
        // pass cancels out.
        for (const InputEvent& event : input.Events()) {
            if (event.kind == InputEvent::Kind::Text) {
                text += event.text;
            } else if (event.kind == InputEvent::Kind::Edit && event.key == EditKey::Backspace) {
                DropLastCodePoint(text);
            } else if (event.kind == InputEvent::Kind::Edit && event.key == EditKey::Enter) {
                DropFocus();
            }
        }
    }
    Slot& slot = Take(placed);
    slot.image->SetColor(focused ? kFieldFocused : kField);
    // The bar marks the cursor on screen and never enters the returned text.
    slot.text->SetText(focused ? text + "|" : text);
    slot.text->SetFontSize(16 * m_Scale.y);
    slot.text->SetMinFontSize(9 * m_Scale.y);
    slot.text->SetColor(kFieldText);
    return text;
}

// Updates the caller's offset first and then opens the view, so the controls that follow are
// already placed by the new value. The offset is kept by pointer and must outlive the view.
void DevGui::BeginScrollView(const GuiRect& view, Vec2 contentSize, Vec2& scroll) {
    const Input& input = App::Get<Input>();
    if (m_Pointer && view.Contains(*m_Pointer)) {
        for (const InputEvent& event : input.Events())
            if (event.kind == InputEvent::Kind::Wheel)
                scroll.x -= (event.wheel.y + event.wheel.x) * kWheelStep;
        if (m_Dragged && m_HeldFrom && view.Contains(*m_HeldFrom))
            scroll -= *m_Pointer - m_LastDrag;
    }
    // Content 840 wide in a view of 640 scrolls from 0 to 200; content narrower than the view
    // stays at 0.
    scroll.x = std::clamp(scroll.x, 0.f, std::max(0.f, contentSize.x - view.width));
    scroll.y = std::clamp(scroll.y, 0.f, std::max(0.f, contentSize.y - view.height));
    m_Scrolls.push_back({view, contentSize, &scroll});
}

void DevGui::EndScrollView() {
    // A call without an open view does nothing.
    if (!m_Scrolls.empty())
        m_Scrolls.pop_back();
}

} // namespace quorin
