/*
 * Demangles a type's runtime name through the C++ ABI and strips two scope prefixes wherever they
 * occur, inside template arguments too.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace quorin {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // If demangling fails, the mangled name serves instead.
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"quorin::", "(anonymous namespace)::"})
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    return name;
}

} // namespace quorin
