#pragma once

#include <string>
#include <string_view>

namespace quorin {

/// Names for timers and routines.
namespace HashKey {

/// A new key at every call. All keys of an object begin with its instance id.
std::string Create(int instanceId, std::string_view keyAppend = {});

/// Empty for a missing object.
template <class Pointer>
    requires requires(const Pointer& object) { object->GetInstanceId(); }
std::string Create(const Pointer& object, std::string_view keyAppend = {}) {
    return object ? Create(object->GetInstanceId(), keyAppend) : std::string();
}

} // namespace HashKey

} // namespace quorin
