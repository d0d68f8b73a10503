#pragma once

#include <string>
#include <typeinfo>

namespace quorin {

/// A class's name as it is written in the code, without our namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace quorin
