/*
 * Packs the entries of the YAML files in each feature's "animation" folder, one asset for each
 * entry. The ending of the file name alone decides whether they are clips or graphs; otherwise
 * both go the same way, from YAML to a value to encoded bytes.
 */
#include "engine/assets/AssetCodec.h"
#include "pack/PackFiles.h"
#include "pack/steps/Steps.h"
#include "pack/templates/YamlValue.h"

namespace quorin {
namespace {

void PackAnimationFiles(PackJob& job, const Feature& feature, AssetKind kind, std::string_view suffix) {
    for (const std::filesystem::path& file : ListFiles(feature.folder / "animation", suffix)) {
        ForEachEntry(file, job.faults,
                     [&](const YamlFile& yaml, const YAML::Node& name, const YAML::Node& node) {
                         // The asset is named after the entry's key, so one file can hold many.
                         job.output.Add({.kind = kind,
                                         .name = name.Scalar(),
                                         .source = yaml.PlaceOf(name),
                                         .body = EncodeValue(ReadYamlValue(yaml, name, node, job.sources)),
                                         .bundles = feature.bundles});
                     });
    }
}

} // namespace

void PackAnimation(PackJob& job) {
    for (const Feature& feature : job.features) {
        PackAnimationFiles(job, feature, AssetKind::Clip, ".clips.yaml");
        PackAnimationFiles(job, feature, AssetKind::Graph, ".graphs.yaml");
    }
}

} // namespace quorin
