/*
 * Packs files with their contents unchanged. Those under "data" are named by their stem and carry
 * the feature's bundles, while those under "resources" are named by their path and carry none.
 */
#include "pack/PackFiles.h"
#include "pack/steps/Steps.h"

namespace quorin {

void PackPlainFiles(PackJob& job) {
    for (const Feature& feature : job.features) {
        for (const std::filesystem::path& file : ListFiles(feature.folder / "data")) {
            job.faults.Guard({file}, [&] {
                job.output.Add({.kind = AssetKind::Data,
                                .name = file.stem(),
                                .source = {file},
                                .body = ReadWholeFile(file),
                                .bundles = feature.bundles});
            });
        }
        const std::filesystem::path resources = feature.folder / "resources";
        for (const std::filesystem::path& file : ListFiles(resources)) {
            job.faults.Guard({file}, [&] {
                // For example, "resources/ui/cursor.png" is named "ui/cursor". Files that differ
                // only in their extension therefore get the same name.
                job.output.Add(
                    {.kind = AssetKind::Resource,
                     .name = file.lexically_relative(resources).replace_extension().generic_string(),
                     .source = {file},
                     .body = ReadWholeFile(file)});
            });
        }
    }
}

} // namespace quorin
