/*
 * Looks up assets by name in one open archive and decodes them. `Open` reads all the sprite
 * summaries and works out the page sizes, while templates, clips, graphs, sounds and data are
 * decoded on first lookup and kept. Texels, sound bytes and resources are read anew on each call.
 * Lookups are const but may fill the shared maps and move the archive's file stream, so they must
 * not run on two threads at once. Pointers and references handed out last until the next
 * successful `Open`.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetCodec.h"
#include "engine/assets/SpriteRoom.h"
#include "engine/scene/Template.h"

namespace quorin {

// All that belongs to one opened folder, held together so that `Open` can replace it in a single
// step.
struct Assets::Content {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// The asset from `known`, where `decode` puts it on first use.
    template <class T, class Decode>
    const T* Find(AssetKind kind, std::string_view name, ByName<T>& known, Decode decode) {
        if (const auto found = known.find(name); found != known.end()) {
            return &found->second;
        }
        const Archive::Entry* entry = archive.Find(kind, name);
        // Decoding comes before the insertion, so if it throws, nothing is kept and the next
        // lookup tries again. Names that are not found are not remembered either. Items of a map
        // stay where they are as others join, so the pointer remains good.
        return entry ? &known.emplace(name, decode(*entry)).first->second : nullptr;
    }

    const Value* FindValue(AssetKind kind, std::string_view name) {
        // Each kind has its own map, made on first use, so a clip and a graph may share a name.
        return Find(kind, name, values[kind],
                    [this](const Archive::Entry& entry) { return DecodeValue(archive.ReadBody(entry)); });
    }

    /// A page is as large as the sprites on it need, rounded up so that it halves evenly.
    void ReadSprites() {
        const auto reach = [](int start, int length) {
            // Adds the gutter after the sprite and rounds up to a multiple of 4. A sprite that
            // starts at 4 and is 50 long needs 58 texels, which gives 60.
            return (start + length + 2 * kSpriteGutter - 1) / kSpriteGutter * kSpriteGutter;
        };
        for (const auto& [name, entry] : archive.GetCatalogue(AssetKind::Sprite)) {
            const Sprite& sprite = sprites[name] = DecodeSpriteSummary(name, entry.summary);
            const auto index = static_cast<std::size_t>(sprite.page);
            // Pages grow to the highest index seen, and one that no sprite names stays 0 by 0. The
            // index cannot be negative, as `DecodeSpriteSummary` throws on that.
            pages.resize(std::max(pages.size(), index + 1));
            AtlasPage& page = pages[index];
            page.width = std::max(page.width, reach(sprite.texels.x, sprite.texels.width));
            page.height = std::max(page.height, reach(sprite.texels.y, sprite.texels.height));
        }
    }

    std::filesystem::path folder;
    Archive archive;
    std::vector<AtlasPage> pages;
    ByName<Sprite> sprites;
    ByName<Template> templates;
    ByName<Sound> sounds;
    ByName<DataAsset> data;
    std::map<AssetKind, ByName<Value>> values;
};

// Starts with empty content, so that lookups before `Open` find nothing and need no test for null.
Assets::Assets() : m_Content(std::make_unique<Content>()) {}

// Defined here because `unique_ptr` needs the complete `Content` to destroy it.
Assets::~Assets() = default;

void Assets::Open(const std::filesystem::path& folder) {
    // Built to the side and moved in last: if the file is missing or damaged, the exception leaves
    // the former content in use.
    auto content = std::make_unique<Content>();
    content->folder = folder;
    content->archive = Archive(folder / kArchiveFileName);
    content->ReadSprites();
    m_Content = std::move(content);
}

const std::filesystem::path& Assets::GetFolder() const {
    return m_Content->folder;
}

bool Assets::Has(AssetKind kind, std::string_view name) const {
    return m_Content->archive.Find(kind, name) != nullptr;
}

std::vector<std::string> Assets::GetNames(AssetKind kind) const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_Content->archive.GetCatalogue(kind)) {
        names.push_back(name);
    }
    return names;
}

const Sprite* Assets::FindSprite(std::string_view name) const {
    const auto found = m_Content->sprites.find(name);
    return found == m_Content->sprites.end() ? nullptr : &found->second;
}

int Assets::GetPageCount() const {
    return static_cast<int>(m_Content->pages.size());
}

const AtlasPage& Assets::GetPage(int page) const {
    // Throws `std::out_of_range` for a page that does not exist; a negative number becomes a huge
    // index and throws too.
    return m_Content->pages.at(static_cast<std::size_t>(page));
}

Bitmap Assets::DecodePage(int page) const {
    const auto [width, height] = GetPage(page);
    // The texels start as zeros, so whatever no sprite or gutter covers is transparent.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    for (const Sprite* sprite : GetSpritesOnPage(page))
        DecodeSpriteInto(*sprite, bitmap, 0);
    return bitmap;
}

std::vector<const Sprite*> Assets::GetSpritesOnPage(int page) const {
    std::vector<const Sprite*> found;
    for (const auto& [name, sprite] : m_Content->sprites)
        if (sprite.page == page)
            found.push_back(&sprite);
    // Orders the sprites by their top row. The sort is stable, so those that start on the same row
    // stay in order of name.
    std::ranges::stable_sort(found, {}, [](const Sprite* sprite) { return sprite->texels.y; });
    return found;
}

// `rows` stands for a part of the page that begins at page row `top`: a sprite at y 300 with a
// `top` of 256 lands at row 44. Nothing is clipped, so the part must hold the whole sprite and its
// gutter.
void Assets::DecodeSpriteInto(const Sprite& sprite, Bitmap& rows, int top) const {
    Archive& archive = m_Content->archive;
    TexelRect place = sprite.texels;
    place.y -= top;
    // The entry is used without a test for null, so the sprite must come from the content that is
    // open now.
    DecodeTexels(archive.ReadBody(*archive.Find(AssetKind::Sprite, sprite.name)), place, rows);
}

Bitmap Assets::DecodeFramed(const Sprite& sprite) const {
    const int width = sprite.texels.width;
    const int height = sprite.texels.height;
    // Decoding fills the gutter around the sprite too; beyond it the room is blank, as on the page.
    Bitmap frame{SpriteRoom(width), SpriteRoom(height), {}};
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
    Archive& archive = m_Content->archive;
    // The sprite is placed one gutter in from the left and the top, so that its gutter begins at
    // the frame's first texel.
    DecodeTexels(archive.ReadBody(*archive.Find(AssetKind::Sprite, sprite.name)),
                 {kSpriteGutter, kSpriteGutter, width, height}, frame);
    return frame;
}

void Assets::DecodeRoom(const Sprite& sprite, int bandRows,
                        const std::function<void(const Bitmap& rows, int top)>& band) const {
    Archive& archive = m_Content->archive;
    DecodeRoomInBands(archive.ReadBody(*archive.Find(AssetKind::Sprite, sprite.name)), sprite.texels.width,
                      sprite.texels.height, bandRows, band);
}

// An unknown name gives an empty bitmap, not an exception.
Bitmap Assets::DecodeSprite(std::string_view name) const {
    const Sprite* sprite = FindSprite(name);
    if (!sprite)
        return {};
    const int width = sprite->texels.width;
    const int height = sprite->texels.height;
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    Bitmap bitmap{width, height, {}};
    bitmap.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    // Its rows are taken from its room a few at a time: the room held whole beside the sprite would hold
    // the largest ones twice.
    constexpr int kBandRows = 32;
    DecodeRoom(*sprite, kBandRows, [&](const Bitmap& rows, int top) {
        // Skips the gutter above the sprite, which lies in the first rows of the room, and stops
        // before the one below. With a `top` of 0 copying starts at row 4, which is sprite row 0;
        // with a `top` of 32 it starts at row 0, which is sprite row 28.
        for (int row = std::max(kSpriteGutter - top, 0);
             row < rows.height && top + row - kSpriteGutter < height; ++row)
            std::memcpy(&bitmap.rgba[static_cast<std::size_t>(top + row - kSpriteGutter) * rowBytes],
                        &rows.rgba[(static_cast<std::size_t>(row) * rows.width + kSpriteGutter) * 4],
                        rowBytes);
    });
    return bitmap;
}

const Template* Assets::FindTemplate(std::string_view name) const {
    return m_Content->Find(AssetKind::Template, name, m_Content->templates, [&](const Archive::Entry& entry) {
        return Template(std::string(name), DecodeValue(m_Content->archive.ReadBody(entry)));
    });
}

const Template& Assets::GetTemplate(const TemplateName& name) const {
    if (const Template* found = FindTemplate(name.name)) {
        return *found;
    }
    // For names that must exist; `FindTemplate` gives null instead.
    throw std::runtime_error("There is no template named " + name.name);
}

const Value* Assets::FindClip(std::string_view name) const {
    return m_Content->FindValue(AssetKind::Clip, name);
}

const Value* Assets::FindGraph(std::string_view name) const {
    return m_Content->FindValue(AssetKind::Graph, name);
}

const Sound* Assets::FindSound(std::string_view name) const {
    return m_Content->Find(AssetKind::Sound, name, m_Content->sounds, [&](const Archive::Entry& entry) {
        // Needs only the summary, so finding a sound does not read its body.
        return DecodeSoundSummary(std::string(name), entry.summary);
    });
}

std::string Assets::ReadSound(const Sound& sound) const {
    const Archive::Entry* entry = m_Content->archive.Find(AssetKind::Sound, sound.name);
    // A sound that the open archive does not have gives an empty string.
    return entry ? m_Content->archive.ReadBody(*entry) : std::string();
}

std::optional<FileRegion> Assets::LocateSound(const Sound& sound) const {
    const Archive::Entry* entry = m_Content->archive.Find(AssetKind::Sound, sound.name);
    if (!entry) {
        return std::nullopt;
    }
    // Reads none of the sound's bytes: it gives their place in the archive file, after
    // `GetBodyOffset` has checked that they lie within it.
    return FileRegion{m_Content->folder / kArchiveFileName, m_Content->archive.GetBodyOffset(*entry),
                      entry->size};
}

const DataAsset* Assets::FindData(std::string_view name) const {
    return m_Content->Find(AssetKind::Data, name, m_Content->data, [&](const Archive::Entry& entry) {
        // The whole text is read on first use and stays in memory until the content is replaced.
        return DataAsset{std::string(name), m_Content->archive.ReadBody(entry)};
    });
}

std::optional<std::string> Assets::ReadResource(std::string_view path) const {
    const Archive::Entry* entry = m_Content->archive.Find(AssetKind::Resource, path);
    // Not kept after the call. An empty resource gives an empty string, which differs from the
    // `nullopt` for an unknown path.
    return entry ? std::optional(m_Content->archive.ReadBody(*entry)) : std::nullopt;
}

} // namespace quorin
