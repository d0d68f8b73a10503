/*
 * Loads a YAML file, checks its shape and ties each complaint to a line. Construction refuses a
 * top level that is not a map and repeated keys at any depth, so later readers can rely on both.
 * Visiting the entries runs each one under its own guard inside a guard for the whole file.
 */
#include "pack/YamlFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "pack/PackFiles.h"

namespace quorin {

YamlFile::YamlFile(std::filesystem::path file)
    : m_File(std::move(file)), m_Root(YAML::Load(ReadWholeFile(m_File))) {
    // An empty file loads as null and passes as a map without entries.
    if (!m_Root.IsMap() && !m_Root.IsNull()) {
        throw ContentError(PlaceOf(m_Root), "expected lines of the form 'Name: ...'");
    }
    RefuseRepeatedKeys(m_Root);
}

SourcePlace YamlFile::PlaceOf(const YAML::Node& node) const {
    return {m_File, std::max(node.Mark().line, 0) + 1};
}

void YamlFile::ExpectKeys(const YAML::Node& node, const std::vector<std::string_view>& keys) const {
    if (!node.IsMap()) {
        throw ContentError(PlaceOf(node), fmt::format("expected a map of {}", fmt::join(keys, ", ")));
    }
    for (const auto& entry : node) {
        if (std::ranges::find(keys, entry.first.Scalar()) == keys.end()) {
            throw ContentError(
                PlaceOf(entry.first),
                fmt::format("unknown key '{}' (known: {})", entry.first.Scalar(), fmt::join(keys, ", ")));
        }
    }
}

void YamlFile::RefuseRepeatedKeys(const YAML::Node& node) const {
    // Made anew for each map, so the same key may stand in two different maps.
    std::set<std::string> seen;
    for (const auto& entry : node) {
        // Items of a list carry no key, so they are only searched for maps further down. A scalar
        // has nothing to iterate, which ends the recursion.
        if (node.IsSequence()) {
            RefuseRepeatedKeys(entry);
        } else if (seen.insert(entry.first.Scalar()).second) {
            RefuseRepeatedKeys(entry.second);
        } else {
            throw ContentError(PlaceOf(entry.first), fmt::format("'{}' stands twice", entry.first.Scalar()));
        }
    }
}

void ForEachEntry(const std::filesystem::path& file, Faults& faults, const EntryVisitor& visit) {
    // Covers failures to read or parse, when there is no entry to blame yet.
    faults.Guard({file}, [&] {
        const YamlFile yaml(file);
        for (const auto& entry : yaml.GetRoot()) {
            faults.Guard(yaml.PlaceOf(entry.first), [&] { visit(yaml, entry.first, entry.second); });
        }
    });
}

} // namespace quorin
