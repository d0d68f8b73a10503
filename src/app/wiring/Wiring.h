#pragma once

#include <map>
#include <string_view>
#include <utility>

/// Has every new game call a function at one of the points of `WiringPhase`. Each area keeps its
/// functions in a file of its own in this folder.
#define REGISTER_WIRING(Phase, Function)                                                                     \
    [[maybe_unused]] static const bool kWired##Function =                                                    \
        ::quorin::Wiring::Add(::quorin::WiringPhase::Phase, #Function, Function);

namespace quorin {

enum class WiringPhase {
    /// Content, settings and preferences stand. Bind ports here, and use none: their order is open.
    Ports,
    /// All ports are bound, and there is no scene yet.
    BeforeScene,
    /// The first scene's components have been created; no frame has run.
    AfterScene,
};

/// The functions that tie the tiers together. It is filled before main runs and only read afterwards.
class Wiring {
public:
    using Function = void (*)();

    static bool Add(WiringPhase phase, std::string_view name, Function function);
    /// In the order of their names, which does not depend on the linker.
    static void Run(WiringPhase phase);

private:
    static Wiring& Shared();

    std::map<std::pair<WiringPhase, std::string_view>, Function> m_Functions;
};

} // namespace quorin
