#include <algorithm>

#include "engine/assets/AssetCodec.h"
#include "pack/PackFiles.h"
#include "pack/art/AtlasLayout.h"
#include "pack/art/Svg.h"
#include "pack/steps/Steps.h"

namespace quorin {

namespace {

/// Change it whenever the same SVG would give other bytes, or the cache will serve the old ones.
constexpr const char* kRasteriserVersion = "texels 1\n";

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
        const Drawing& drawing = drawings[index];
        job.faults.Guard({drawing.file}, [&] {
            job.output.Add({.kind = AssetKind::Sprite,
                            .name = drawing.sprite.name,
                            .source = {drawing.file},
                            .body = texels[index].get(),
                            .summary = EncodeSpriteSummary(drawing.sprite),
                            .bundles = drawing.feature->bundles});
        });
    }
}

} // namespace quorin
