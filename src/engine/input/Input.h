#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorin {

/// The keys that edit a text field without typing anything.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing that the player did. Positions are in units of `Screen`, from its bottom left.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,       ///< Turned over the pointer's current position.
        BackKey,     ///< Released.
        Text,        ///< Typed, pasted, or committed by the input method.
        Composition, ///< What the input method has not committed yet; empty when it gives up.
        Edit,
        Key, ///< A key that types nothing in the game: its name is in `text` ("F12", ".", "M").
    };

    Kind kind = Kind::PointerMove;
    Vec2 position{}; ///< Where the pointer is; `Input` fills it in for the other kinds.
    Vec2 wheel{};    ///< Notches; positive y is away from the player.
    std::string text{};
    EditKey key = EditKey::Enter;
};

/// The raw input of the current frame, for one pointer. Reach it with `App::Get<Input>()`.
///
/// A frame sees at most one press and one release, in that order, and the pointer does not move
/// after either. What arrives beyond that waits for the next frame, so that code which only polls
/// neither misses a quick second tap nor places a tap where the pointer went afterwards.
class Input {
public:
    /// Queues an event for a coming frame.
    void Push(InputEvent event);
    /// Drops the last frame's events and takes this frame's from the queue.
    void BeginFrame();

    std::span<const InputEvent> Events() const { return m_Events; }
    Vec2 PointerPosition() const { return m_Position; }
    bool WasPressed() const { return Has(InputEvent::Kind::PointerDown); }
    /// True from the frame of the press until, but not in, the frame of the release.
    bool IsHeld() const { return m_IsHeld; }
    bool WasReleased() const { return Has(InputEvent::Kind::PointerUp); }
    bool WasBackKeyReleased() const { return Has(InputEvent::Kind::BackKey); }
    /// The key went down in this frame.
    bool WasKeyPressed(std::string_view name) const;

    /// Asks the host for a keyboard, with the input method's candidates shown at a screen position.
    void BeginTextEntry(Vec2 caret) { m_TextCaret = caret; }
    void EndTextEntry() { m_TextCaret.reset(); }
    /// Empty while nothing takes text.
    std::optional<Vec2> TextCaret() const { return m_TextCaret; }

private:
    bool Has(InputEvent::Kind kind) const;
    bool MustWait(const InputEvent& event) const;
    void Take(InputEvent event);

    std::deque<InputEvent> m_Queue;
    std::vector<InputEvent> m_Events;
    Vec2 m_Position{};
    bool m_IsHeld = false;
    std::optional<Vec2> m_TextCaret;
};

} // namespace quorin
