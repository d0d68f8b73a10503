/*
 * Reads and writes the one file of assets: a fixed header, the catalogue, then the bodies end to
 * end. Opening an archive checks the header against the file's size and loads the whole catalogue,
 * while bodies stay on disk until `ReadBody` asks for one. Reads go through `ReadAt`, which moves
 * the one shared file stream. `ArchiveWriter` builds the same layout in memory, so the order of
 * fields in `Add` must match the loop in the constructor.
 */
#include "engine/assets/Archive.h"

#include <array>
#include <stdexcept>

#include "engine/assets/ByteStream.h"

namespace quorin {

namespace {

// Its size in memory is the size that the reader takes from the file. A default header holds the
// signature that the constructor compares with.
struct ArchiveHeader {
    std::array<char, 8> signature{'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1'};
    std::uint64_t catalogueSize = 0;
    std::uint64_t bodiesSize = 0;
};

} // namespace

Archive::Archive(const std::filesystem::path& file) : m_File(file, std::ios::binary) {
    if (!m_File) {
        throw std::runtime_error("Cannot read the game's content from " + file.string());
    }
    m_FileSize = std::filesystem::file_size(file);
    const auto header = ByteReader(ReadAt(0, sizeof(ArchiveHeader))).Read<ArchiveHeader>();
    m_BodiesStart = sizeof(ArchiveHeader) + header.catalogueSize;
    // The three parts must fill the file exactly: a header of 24 bytes, a catalogue of 100 and
    // bodies of 1000 need a file of 1124.
    if (header.signature != ArchiveHeader{}.signature || m_BodiesStart + header.bodiesSize != m_FileSize) {
        throw std::runtime_error("The game's content is damaged: " + file.string());
    }

    const std::string catalogue = ReadAt(sizeof(ArchiveHeader), header.catalogueSize);
    for (ByteReader reader(catalogue); !reader.IsAtEnd();) {
        Catalogue& ofKind = m_Catalogues[reader.Read<AssetKind>()];
        // If a name comes twice within a kind, the later entry overwrites the earlier.
        Entry& entry = ofKind[std::string(reader.ReadText())];
        entry.summary = reader.ReadText();
        entry.offset = reader.ReadCount();
        entry.size = reader.ReadCount();
    }
}

const Archive::Catalogue& Archive::GetCatalogue(AssetKind kind) const {
    // Static, so that the reference returned for a kind without assets stays valid.
    static const Catalogue kNone;
    const auto found = m_Catalogues.find(kind);
    return found == m_Catalogues.end() ? kNone : found->second;
}

const Archive::Entry* Archive::Find(AssetKind kind, std::string_view name) const {
    const Catalogue& catalogue = GetCatalogue(kind);
    const auto found = catalogue.find(name);
    return found == catalogue.end() ? nullptr : &found->second;
}

std::string Archive::ReadBody(const Entry& entry) {
    return ReadAt(m_BodiesStart + entry.offset, entry.size);
}

std::uint64_t Archive::GetBodyOffset(const Entry& entry) const {
    const std::uint64_t offset = m_BodiesStart + entry.offset;
    if (entry.size > m_FileSize || offset > m_FileSize - entry.size) {
        throw std::runtime_error("The game's content is cut short");
    }
    return offset;
}

std::string Archive::ReadAt(std::uint64_t offset, std::uint64_t size) {
    // Subtracting avoids a sum that could wrap, and the first test keeps the difference from going
    // below zero. In a file of 1000 bytes, a read of 300 may start at 700 at the latest.
    if (size > m_FileSize || offset > m_FileSize - size) {
        throw std::runtime_error("The game's content is cut short");
    }
    std::string bytes(size, '\0');
    m_File.seekg(static_cast<std::streamoff>(offset));
    if (!m_File.read(bytes.data(), static_cast<std::streamsize>(size))) {
        // Without this, the failed state would stay on the stream and make every later read fail
        // too.
        m_File.clear();
        throw std::runtime_error("The game's content cannot be read");
    }
    return bytes;
}

void ArchiveWriter::Add(AssetKind kind, std::string_view name, std::string_view summary,
                        std::string_view body) {
    ByteWriter entry;
    entry.Write(kind);
    entry.WriteText(name);
    entry.WriteText(summary);
    // The offset counts from the start of the bodies, so it must be taken before this body is
    // appended.
    entry.WriteCount(m_Bodies.size());
    entry.WriteCount(body.size());
    m_Catalogue += entry.GetBytes();
    m_Bodies += body;
}

std::string ArchiveWriter::Serialize() const {
    ByteWriter header;
    header.Write(ArchiveHeader{.catalogueSize = m_Catalogue.size(), .bodiesSize = m_Bodies.size()});
    return header.GetBytes() + m_Catalogue + m_Bodies;
}

} // namespace quorin
