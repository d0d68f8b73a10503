#pragma once

#include "engine/data/Value.h"

#include <map>
#include <set>
#include <string>

namespace quorin {

/// Templates as they were written, and what they come to with every `extends` resolved.
/// docs/CONTENT.md gives the rules.
class TemplateLibrary {
public:
    /// The template that has this name already, if one does; then nothing is added.
    const Value* TryAdd(const std::string& name, Value source);

    /// Throws DataError with the origin of the value at fault.
    const Value& Flatten(const std::string& name);

private:
    const Value& FlattenBase(const Value& name);
    void OverrideNode(Value& node, const Value& changes);
    void OverrideChild(Value& parent, const std::string& path, const Value& changes);

    std::map<std::string, Value> m_Sources;
    std::map<std::string, Value> m_Flat;
    std::set<std::string> m_BeingFlattened;
};

} // namespace quorin
