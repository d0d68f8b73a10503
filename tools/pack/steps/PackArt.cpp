#include <algorithm>

#include "engine/assets/AssetCodec.h"
#include "pack/PackFiles.h"
#include "pack/art/AtlasLayout.h"
#include "pack/art/Svg.h"
#include "pack/steps/Steps.h"

namespace quorin {

namespace {

/// Change it whenever the same SVG would give other bytes, or the cache will serve the old ones.
constexpr const char* kRasteriserVersion = "texels 2\n";

struct Drawing {
    const Feature* feature;
    std::filesystem::path file;
    std::string svg;
    Sprite sprite;
};

std::vector<Drawing> ReadDrawings(PackJob& job) {
    std::vector<Drawing> drawings;
    for (const Feature& feature : job.features) {
        for (const std::filesystem::path& file : ListFiles(feature.folder / "art", ".svg")) {
            job.faults.Guard({file}, [&] {
                const std::string svg = ReadWholeFile(file);
                drawings.push_back({&feature, file, svg, DescribeSvg(file.stem(), svg)});
            });
        }
    }
    return drawings;
}

void PlaceDrawings(std::vector<Drawing>& drawings) {
    std::map<std::string, std::vector<Sprite*>> atlases;
    for (Drawing& drawing : drawings) {
        atlases[AtlasOf(*drawing.feature, drawing.file)].push_back(&drawing.sprite);
    }
    int nextPage = 0;
    for (const auto& [name, sprites] : atlases) {
        nextPage = LayOutAtlas(sprites, nextPage);
    }
}

RenderCache::Request RequestTexels(const Drawing& drawing) {
    return {kRasteriserVersion + drawing.svg, [&drawing] {
                const TexelRect& texels = drawing.sprite.texels;
                return EncodeTexels(RasteriseSvg(drawing.svg, texels.width, texels.height));
            }};
}

/// Whether no texel of the sprite lets what lies under it show, and whether every one is white besides.
/// Its texels, decoded once more, cost little beside drawing them.
void LookAtTexels(std::string_view body, Sprite& sprite) {
    const TexelRect& texels = sprite.texels;
    Bitmap room{texels.width + 2 * kSpriteGutter, texels.height + 2 * kSpriteGutter, {}};
    room.rgba.resize(static_cast<std::size_t>(room.width) * static_cast<std::size_t>(room.height) * 4);
    DecodeTexels(body, {kSpriteGutter, kSpriteGutter, texels.width, texels.height}, room);
    const auto isWhite = [&](std::size_t texel) {
        const auto first = room.rgba.begin() + static_cast<std::ptrdiff_t>(texel);
        return std::all_of(first, first + 4, [](std::uint8_t value) { return value == 255; });
    };
    sprite.isOpaque = sprite.isPlain = true;
    for (std::size_t texel = 0; texel < room.rgba.size() && sprite.isOpaque; texel += 4) {
        sprite.isOpaque = room.rgba[texel + 3] == 255;
        sprite.isPlain = sprite.isPlain && isWhite(texel);
    }
}

} // namespace

// Each sprite is stored apart and pages are put together on loading, so that changing one picture
// costs the drawing of that one.
void PackArt(PackJob& job) {
    std::vector<Drawing> drawings = ReadDrawings(job);
    PlaceDrawings(drawings);

    std::vector<RenderCache::Request> requests;
    std::ranges::transform(drawings, std::back_inserter(requests), RequestTexels);
    auto texels = job.cache.Fetch(requests);
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        Drawing& drawing = drawings[index];
        job.faults.Guard({drawing.file}, [&] {
            std::string body = texels[index].get();
            LookAtTexels(body, drawing.sprite);
            job.output.Add({.kind = AssetKind::Sprite,
                            .name = drawing.sprite.name,
                            .source = {drawing.file},
                            .body = std::move(body),
                            .summary = EncodeSpriteSummary(drawing.sprite),
                            .bundles = drawing.feature->bundles});
        });
    }
}

} // namespace quorin
