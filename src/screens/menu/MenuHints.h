#pragma once

#include "engine/base/App.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace quorin {

/// Port: the hints that lead a player through the menu.
class MenuHints {
public:
    virtual ~MenuHints() = default;

    /// The locked game for which the hand has pointed at the menu's button in the last two seconds.
    virtual std::optional<std::string> GetHintedGame() const = 0;
    /// Has the hand tap a point of the world so many times.
    virtual void ShowHand(Vec2 position, int loops) = 0;
};

inline std::optional<std::string> FindHintedGame() {
    const MenuHints* hints = App::Find<MenuHints>();
    return hints ? hints->GetHintedGame() : std::nullopt;
}

inline void ShowMenuHand(Vec2 position, int loops) {
    if (MenuHints* hints = App::Find<MenuHints>())
        hints->ShowHand(position, loops);
}

} // namespace quorin
