#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pack/Faults.h"

namespace quorin {

/// A YAML file whose top level is a map, with the means to blame a line of it.
class YamlFile {
public:
    /// Throws on bad syntax, and on a key that stands twice in one map.
    explicit YamlFile(std::filesystem::path file);

    const YAML::Node& GetRoot() const { return m_Root; }
    SourcePlace PlaceOf(const YAML::Node& node) const;

    /// Throws unless `node` is a map with none but these keys.
    void ExpectKeys(const YAML::Node& node, const std::vector<std::string_view>& keys) const;

    /// The entries of a list, or a lone value as a list of one; none when `node` is absent.
    template <class T>
    static std::vector<T> ReadList(const YAML::Node& node) {
        if (!node) {
            return {};
        }
        return node.IsSequence() ? node.as<std::vector<T>>() : std::vector<T>{node.as<T>()};
    }

private:
    void RefuseRepeatedKeys(const YAML::Node& node) const;

    std::filesystem::path m_File;
    YAML::Node m_Root;
};

using EntryVisitor =
    std::function<void(const YamlFile& yaml, const YAML::Node& name, const YAML::Node& body)>;

/// Visits the top-level entries of a file. What one throws is reported, and the next is visited.
void ForEachEntry(const std::filesystem::path& file, Faults& faults, const EntryVisitor& visit);

} // namespace quorin
