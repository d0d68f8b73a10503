/*
 * Gathers the scores and recipes of all features as render requests, fetches them from the cache
 * in one batch, and packs the results. A request pairs a key, built from the source's content,
 * with a function that renders the sound. Results are matched to their sources by index, so both
 * lists must keep the same order.
 */
#include <algorithm>

#include "engine/assets/AssetCodec.h"
#include "engine/assets/ByteStream.h"
#include "pack/PackFiles.h"
#include "pack/YamlFile.h"
#include "pack/sound/Recipe.h"
#include "pack/sound/Score.h"
#include "pack/steps/Steps.h"

namespace quorin {

namespace {

/// Change it whenever the same source would give other bytes, or the cache will serve the old ones.
constexpr const char* kSoundVersion = "sound 2\n";

/// An effect is judged by its loudest moment, and a loop, which lies under the effects for hours,
/// by its loudest passage.
constexpr double kEffectDecibels = -17;
constexpr double kEffectWindow = 0.1;
constexpr double kLoopDecibels = -24;
constexpr double kLoopWindow = 3;

// The feature is borrowed from the job's list, which must stay in place while the sources are in
// use.
struct SoundSource {
    const Feature* feature;
    std::string name;
    SourcePlace place;
    RenderCache::Request request;
};

/// Loops or trims, levels and encodes. The result holds the summary, then the body.
std::string Master(Audio audio, std::optional<double> loopSeconds, double level, bool isCompressed) {
    // A loop is folded before it is levelled, so the loudness is set on what will be heard. The
    // window is cut to the loop's length: a loop of 2 seconds is measured over 2, not 3.
    if (loopSeconds) {
        FoldIntoLoop(audio, *loopSeconds);
        SetLoudness(audio, kLoopDecibels + level, std::min(kLoopWindow, *loopSeconds));
    } else {
        TrimTail(audio);
        SetLoudness(audio, kEffectDecibels + level, kEffectWindow);
    }
    ByteWriter result;
    // The name stays empty because the key does not hold it, so a renamed sound can still be given
    // the same bytes.
    result.WriteText(
        EncodeSoundSummary({.name = "", .seconds = audio.GetSeconds(), .isCompressed = isCompressed}));
    result.WriteText(isCompressed ? EncodeFlac(audio) : EncodeWav(audio));
    return result.GetBytes();
}

// The score is captured by value, since the caller's is a temporary that is gone before the render
// runs. Only scores that loop are compressed.
RenderCache::Request RequestScore(const Score& score) {
    return {kSoundVersion + score.abc, [score] {
                return Master(PlayScore(score), score.loopSeconds, 0, score.loopSeconds.has_value());
            }};
}

RenderCache::Request RequestRecipe(const YamlFile& yaml, const YAML::Node& node) {
    // The recipe is read here, while the request is being built, so a mistake in it shows up
    // before anything is rendered.
    return {kSoundVersion + YAML::Dump(node), [recipe = ReadRecipe(yaml, node)] {
                return Master(Synthesise(recipe), recipe.loopSeconds, recipe.level, false);
            }};
}

void FindSoundSources(const Feature& feature, Faults& faults, std::vector<SoundSource>& sources) {
    for (const std::filesystem::path& file : ListFiles(feature.folder / "sound", ".abc")) {
        faults.Guard({file}, [&] {
            sources.push_back({&feature, file.stem(), {file}, RequestScore(ReadScore(file))});
        });
    }
    for (const std::filesystem::path& file : ListFiles(feature.folder / "sound", ".yaml")) {
        ForEachEntry(
            file, faults, [&](const YamlFile& yaml, const YAML::Node& name, const YAML::Node& recipe) {
                sources.push_back({&feature, name.Scalar(), yaml.PlaceOf(name), RequestRecipe(yaml, recipe)});
            });
    }
}

} // namespace

void PackSounds(PackJob& job) {
    std::vector<SoundSource> sources;
    for (const Feature& feature : job.features) {
        FindSoundSources(feature, job.faults, sources);
    }

    std::vector<RenderCache::Request> requests;
    std::ranges::transform(sources, std::back_inserter(requests), &SoundSource::request);
    auto results = job.cache.Fetch(requests);
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const SoundSource& source = sources[index];
        job.faults.Guard(source.place, [&] {
            const std::string result = results[index].get();
            ByteReader reader(result);
            // The summary comes out first because `Master` wrote it first.
            const std::string summary(reader.ReadText());
            job.output.Add({.kind = AssetKind::Sound,
                            .name = source.name,
                            .source = source.place,
                            .body = std::string(reader.ReadText()),
                            .summary = summary,
                            .bundles = source.feature->bundles});
        });
    }
}

} // namespace quorin
