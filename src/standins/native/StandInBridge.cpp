/*
 * Keeps a table of native methods under their class and method names, and routes the game's calls
 * to them. Actions and fixed answers are wrapped into the same kind of function, so Call treats
 * them all alike.
 */
#include "standins/native/StandInBridge.h"

namespace quorin {

void StandInBridge::Define(std::string_view className, std::string_view method, Method body) {
    // A plain insert would keep the earlier body, and a later definition would have no effect.
    m_Methods.insert_or_assign(Signature(className, method), std::move(body));
}

void StandInBridge::DefineAction(std::string_view className, std::string_view method,
                                 std::function<void(const NativeArguments&)> action) {
    Define(className, method, [action = std::move(action)](const NativeArguments& arguments) {
        // The action's caller gets the same default result as a call to an undefined method.
        action(arguments);
        return NativeResult();
    });
}

void StandInBridge::DefineAnswer(std::string_view className, std::string_view method, NativeResult answer) {
    Define(className, method, [answer = std::move(answer)](const NativeArguments&) { return answer; });
}

NativeResult StandInBridge::Call(std::string_view className, std::string_view method,
                                 const NativeArguments& arguments) {
    const auto found = m_Methods.find(Signature(className, method));
    return found == m_Methods.end() ? NativeResult() : found->second(arguments);
}

} // namespace quorin
