#pragma once

#include "config/moba/MOBARuneEnum.h"

namespace quorin {

class IMOBAQteController;

/// Where each rune's quick-time game enters itself, so that the match finds it without naming it. In the
/// game's source file: `REGISTER_MOBA_QTE(coordination, MOBAQteBaronGameController)`; the class is a
/// `Singleton`, built on first use.
class MOBAQteRegistry {
public:
    using Getter = IMOBAQteController& (*)();

    /// Before main. A second game for the same rune replaces the first.
    static bool Register(MOBARuneEnum rune, Getter getter);
    /// For tests: puts in another game, or none, and hands back the one that was in.
    static Getter Replace(MOBARuneEnum rune, Getter getter);
    /// Null while the rune has no game.
    static IMOBAQteController* Find(MOBARuneEnum rune);
};

} // namespace quorin

#define REGISTER_MOBA_QTE(Rune, Class)                                                                       \
    [[maybe_unused]] static const bool kRegisteredQte##Class = ::quorin::MOBAQteRegistry::Register(          \
        ::quorin::MOBARuneEnum::Rune, []() -> ::quorin::IMOBAQteController& { return Class::Instance(); });
