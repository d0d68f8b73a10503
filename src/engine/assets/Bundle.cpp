/*
 * Reads and writes the member list of a bundle: a signature text, a count, then a kind and a name
 * for each member. `Load` hands the bytes of a file to `Parse`, which takes the layout that
 * `Serialize` writes. The members sit in an ordered set, so the order of `Add` calls does not
 * change the bytes.
 */
#include "engine/assets/Bundle.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/ByteStream.h"

namespace quorin {

namespace {
constexpr std::string_view kBundleSignature = "QUORBDL1";
}

std::shared_ptr<Bundle> Bundle::Load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened leaves `bytes` empty, so the first read in `Parse` throws and
    // the result is null.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Parse(bytes.view());
}

std::shared_ptr<Bundle> Bundle::Parse(std::string_view bytes) {
    try {
        ByteReader reader(bytes);
        if (reader.ReadText() != kBundleSignature) {
            return nullptr;
        }
        auto bundle = std::make_shared<Bundle>();
        for (std::uint32_t left = reader.ReadCount(); left > 0; --left) {
            const auto kind = reader.Read<AssetKind>();
            bundle->Add(kind, std::string(reader.ReadText()));
        }
        return bundle;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void Bundle::Add(AssetKind kind, std::string name) {
    m_Members.emplace(kind, std::move(name));
}

bool Bundle::Contains(AssetKind kind, std::string_view name) const {
    return m_Members.contains({kind, std::string(name)});
}

std::string Bundle::Serialize() const {
    ByteWriter writer;
    writer.WriteText(kBundleSignature);
    writer.WriteCount(m_Members.size());
    for (const auto& [kind, name] : m_Members) {
        writer.Write(kind);
        writer.WriteText(name);
    }
    return writer.GetBytes();
}

} // namespace quorin
