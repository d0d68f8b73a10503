/*
 * Turns an action's name into a callback through ComponentRegistry, testing the name when data is
 * read and looking it up again at each run.
 */
#include "engine/controls/Action.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace quorin {

void Action::Run(Node& from) const {
    if (name.empty())
        return;
    const auto bind = ComponentRegistry::FindAction(name);
    // An unknown name and a bind that finds no component both leave the callback empty and end in
    // the log.
    if (const Callback<> call = bind ? bind(from) : Callback<>())
        call();
    else
        LogError("Nothing at or above {} answers to {}", from.GetPath(), name);
}

void Codec<Action>::Read(const Value& value, Action& target, ReadContext& context) {
    ReadValue(value, target.name, context);
    if (!target.name.empty() && !ComponentRegistry::FindAction(target.name))
        throw DataError(value, Format("unknown action \"{}\"", target.name));
}

Value Codec<Action>::Write(const Action& source) {
    return source.name;
}

} // namespace quorin
