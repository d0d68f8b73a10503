/*
 * Maps a rune to the getter of its game through a fixed table indexed by the enum's value.
 * Registration stores only the getter, and the game itself is first asked for in `Find`.
 */
#include "esports/moba/qte/MOBAQteRegistry.h"

#include "esports/moba/qte/IMOBAQteController.h"

#include <array>
#include <utility>

namespace quorin {

namespace {

constexpr std::size_t kRunes = 4;

// A registry filled before main: the getters are plain functions and hold no state of a game.
std::array<MOBAQteRegistry::Getter, kRunes>& Getters() {
    // Built on first call, so registrations from other source files' static initialisers work in
    // whichever order they run.
    static std::array<MOBAQteRegistry::Getter, kRunes> getters{};
    return getters;
}

} // namespace

bool MOBAQteRegistry::Register(MOBARuneEnum rune, Getter getter) {
    const auto index = static_cast<std::size_t>(rune);
    // A negative value would wrap to a huge index, so this one comparison covers both ends.
    if (index >= kRunes)
        return false;
    Getters()[index] = getter;
    return true;
}

MOBAQteRegistry::Getter MOBAQteRegistry::Replace(MOBARuneEnum rune, Getter getter) {
    const auto index = static_cast<std::size_t>(rune);
    if (index >= kRunes)
        return nullptr;
    return std::exchange(Getters()[index], getter);
}

IMOBAQteController* MOBAQteRegistry::Find(MOBARuneEnum rune) {
    const auto index = static_cast<std::size_t>(rune);
    if (index >= kRunes || !Getters()[index])
        return nullptr;
    return &Getters()[index]();
}

} // namespace quorin
