#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class Image;
class Text;

/// A rectangle of the developer panel, in its reference units from the top left, y growing downwards.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

/// The look of a label: its text and its box.
struct GuiStyle {
    float fontSize = 15;
    Color text = Color::FromRgb(0xffffff);
    Color background = Color::FromRgb(0x000066, 0.5f);
    /// Colour and size tags in the text are read as such rather than shown.
    bool rich = false;
};

/// An immediate-mode interface over a canvas of its own: every pass the caller draws what it wants,
/// and a control answers at once whether it was used. It sits above everything and, while a pass
/// draws anything, takes every tap, so that none reaches the game under it.
///
/// Behind it, a pool of nodes is laid out anew each pass and the rest hidden.
class DevGui final : public Component {
public:
    /// Its reference size: a pass is laid out in these units and stretched to the screen.
    void BeginPass(Vec2 referenceSize);
    void EndPass();

    /// An empty box, darkening what lies under it.
    void Box(const GuiRect& rect);
    void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style);
    /// True in the pass in which a press that began on it ends on it.
    bool Button(const GuiRect& rect, std::string_view caption);
    /// A single-line field; `id` tells fields apart. Returns the text as it stands after this pass's typing.
    std::string TextField(const GuiRect& rect, std::string_view id, std::string text);

    /// What is drawn until `EndScrollView` lies in `content`, seen through `view` at `scroll`.
    void BeginScrollView(const GuiRect& view, Vec2 contentSize, Vec2& scroll);
    void EndScrollView();

    /// A field of the panel has the keyboard.
    bool HasFocus() const { return !m_Focus.empty(); }
    /// Lets go of the keyboard, as when the panel is hidden.
    void DropFocus();

private:
    struct Slot {
        Ref<Node> node;
        Ref<Image> image;
        Ref<Text> text;
    };
    struct Scroll {
        GuiRect view;
        Vec2 contentSize;
        Vec2* scroll = nullptr;
    };

    void OnCreate() override;
    void OnDisable() override;
    Slot& Take(const GuiRect& rect);
    /// Where a control drawn at `rect` stands, after the scroll view it lies in; false when it is hidden.
    bool Place(const GuiRect& rect, GuiRect& placed) const;
    Vec2 ToPanel(Vec2 screenPoint) const;

    Ref<Node> m_Blocker;
    std::vector<Slot> m_Slots;
    std::size_t m_Used = 0;
    Vec2 m_Reference{1, 1};
    Vec2 m_Scale{1, 1};
    std::vector<Scroll> m_Scrolls;

    std::optional<Vec2> m_Pointer;
    std::optional<Vec2> m_PressedAt;
    bool m_Released = false;
    /// Where the current press began; a drag from there scrolls.
    std::optional<Vec2> m_HeldFrom;
    Vec2 m_LastDrag{};
    bool m_Dragged = false;
    std::string m_Focus;
    bool m_FocusSeen = false;
};

} // namespace quorin
