#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetTypes.h"

namespace quorin {

/// The name of the archive within a folder written by `pack`.
inline constexpr std::string_view kArchiveFileName = "content.pack";

/// One file that holds every asset: a catalogue, then the bodies.
class Archive {
public:
    struct Entry {
        std::string summary; ///< The few bytes that are known without reading the body.
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    using Catalogue = std::map<std::string, Entry, std::less<>>;

    /// An archive of nothing.
    Archive() = default;
    /// Throws when the file is missing or damaged.
    explicit Archive(const std::filesystem::path& file);

    const Catalogue& GetCatalogue(AssetKind kind) const;
    const Entry* Find(AssetKind kind, std::string_view name) const;
    std::string ReadBody(const Entry& entry);
    /// Where the body lies in the file, from its start: bodies are stored as they are, so another reader
    /// may take them from there. Throws as `ReadBody` does when the file is shorter.
    std::uint64_t GetBodyOffset(const Entry& entry) const;

private:
    std::string ReadAt(std::uint64_t offset, std::uint64_t size);

    std::ifstream m_File;
    std::uint64_t m_FileSize = 0;
    std::uint64_t m_BodiesStart = 0;
    std::map<AssetKind, Catalogue> m_Catalogues;
};

/// Collects assets and gives the bytes of their archive.
class ArchiveWriter {
public:
    void Add(AssetKind kind, std::string_view name, std::string_view summary, std::string_view body);
    std::string Serialize() const;

private:
    std::string m_Catalogue;
    std::string m_Bodies;
};

} // namespace quorin
