/*
 * Keeps a table from script names to the functions that build them: `AddFactory` fills it, and
 * `Create` looks a name up and runs its function.
 */
#include "engine/animation/StateScript.h"

#include <map>

namespace quorin {
namespace {

/// Filled before main runs and only read afterwards.
auto& ScriptFactories() {
    // Built on first call, so registrations during static initialization find it ready, whichever
    // source file starts first.
    static std::map<std::string_view, std::shared_ptr<StateScript> (*)(const Value&)> factories;
    return factories;
}

} // namespace

bool StateScript::AddFactory(std::string_view name, Factory factory) {
    // A name that is already taken keeps its first factory, and the result is false.
    return ScriptFactories().emplace(name, factory).second;
}

std::shared_ptr<StateScript> StateScript::Create(std::string_view name, const Value& fields) {
    const auto factory = ScriptFactories().find(name);
    return factory == ScriptFactories().end() ? nullptr : factory->second(fields);
}

} // namespace quorin
