#include "pack/SourceMap.h"

#include "engine/assets/ByteStream.h"

#include <algorithm>

namespace quorin {
namespace {

/// A tag is the number of its file, counted from 1, times this, plus its line.
constexpr std::uint32_t kLinesPerFile = 100'000;

} // namespace

SourceMap SourceMap::Parse(std::string_view bytes) {
    SourceMap map;
    for (ByteReader reader(bytes); !reader.IsAtEnd();)
        map.m_Files.emplace_back(reader.ReadText());
    return map;
}

std::string SourceMap::Serialize() const {
    ByteWriter writer;
    for (const std::string& file : m_Files)
        writer.WriteText(file);
    return writer.GetBytes();
}

std::uint32_t SourceMap::Tag(const SourcePlace& place) {
    // Files are read one after the other, so only the last can come again.
    if (m_Files.empty() || m_Files.back() != place.file.native())
        m_Files.push_back(place.file);
    const std::uint32_t line = std::min(static_cast<std::uint32_t>(place.line), kLinesPerFile - 1);
    return static_cast<std::uint32_t>(m_Files.size()) * kLinesPerFile + line;
}

SourcePlace SourceMap::Locate(std::uint32_t origin, const SourcePlace& fallback) const {
    const std::size_t file = origin / kLinesPerFile;
    if (file == 0 || file > m_Files.size())
        return fallback;
    return {m_Files[file - 1], static_cast<int>(origin % kLinesPerFile)};
}

} // namespace quorin
