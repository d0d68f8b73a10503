/*
 * Keeps the wiring functions in one map keyed by phase and name, which Add fills and Run walks in
 * key order.
 */
#include "app/wiring/Wiring.h"

namespace quorin {

bool Wiring::Add(WiringPhase phase, std::string_view name, Function function) {
    // A second function under the same phase and name is not stored: the first stays and the
    // result is false.
    return Shared().m_Functions.try_emplace({phase, name}, function).second;
}

void Wiring::Run(WiringPhase phase) {
    for (const auto& [key, function] : Shared().m_Functions)
        if (key.first == phase)
            function();
}

Wiring& Wiring::Shared() {
    // A local static is built on first use, so it is ready for Add whichever file's static
    // initializers run first.
    static Wiring wiring;
    return wiring;
}

} // namespace quorin
