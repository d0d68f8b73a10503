/*
 * Packs templates in two passes, because one may extend another that is read later or belongs to
 * another feature. The first pass puts each entry into a shared library and notes its heading:
 * name, place, bundles and whether it is abstract. The second flattens each template by name and
 * encodes those that are not abstract.
 */
#include "engine/assets/AssetCodec.h"
#include "engine/base/Format.h"
#include "pack/PackFiles.h"
#include "pack/steps/Steps.h"
#include "pack/templates/TemplateLibrary.h"
#include "pack/templates/YamlValue.h"

namespace quorin {
namespace {

struct TemplateHeading {
    std::string name;
    SourcePlace place;
    std::vector<std::string> bundles;
    /// Only there to be extended, so it may leave required fields open.
    bool isAbstract = false;
};

/// Takes out the root keys that speak of the template itself, so that none is inherited.
void TakeHeading(Value& source, const YAML::Node& node, TemplateHeading& heading) {
    if (!source.IsMap())
        return;
    // The flag and the bundles are read from the YAML node, and the same keys are then erased from
    // the value made from it.
    heading.isAbstract = node["abstract"] && node["abstract"].as<bool>();
    // These add to the feature's bundles, which the heading already holds, and do not replace
    // them.
    for (std::string& bundle : YamlFile::ReadList<std::string>(node["bundles"]))
        heading.bundles.push_back(std::move(bundle));
    std::erase_if(source.AsMap(),
                  [](const auto& entry) { return entry.first == "abstract" || entry.first == "bundles"; });
}

void ReadTemplates(PackJob& job, const Feature& feature, TemplateLibrary& library,
                   std::vector<TemplateHeading>& headings) {
    const auto read = [&](const YamlFile& yaml, const YAML::Node& name, const YAML::Node& node) {
        TemplateHeading heading{name.Scalar(), yaml.PlaceOf(name), feature.bundles};
        Value source = ReadYamlValue(yaml, name, node, job.sources);
        // Must come before the value is moved into the library, or templates that extend this one
        // would inherit its heading keys.
        TakeHeading(source, node, heading);
        if (const Value* rival = library.TryAdd(heading.name, std::move(source)))
            throw ContentError(heading.place, Format("the name '{}' is taken by {}", heading.name,
                                                     job.sources.Locate(rival->origin).ToString()));
        // Reached only when the name was free, so a name has at most one heading.
        headings.push_back(std::move(heading));
    };
    for (const std::filesystem::path& file : ListFiles(feature.folder / "templates", ".yaml"))
        ForEachEntry(file, job.faults, read);
}

} // namespace

void PackTemplates(PackJob& job) {
    TemplateLibrary library;
    std::vector<TemplateHeading> headings;
    for (const Feature& feature : job.features)
        ReadTemplates(job, feature, library, headings);

    for (const TemplateHeading& heading : headings) {
        try {
            // Abstract templates are flattened too, so a mistake in one is reported even if
            // nothing extends it.
            const Value& flat = library.Flatten(heading.name);
            if (!heading.isAbstract)
                job.output.Add({.kind = AssetKind::Template,
                                .name = heading.name,
                                .source = heading.place,
                                .body = EncodeValue(flat),
                                .bundles = heading.bundles});
        } catch (const DataError& error) {
            // Caught inside the loop, so that one bad template does not stop the rest.
            job.faults.Report(job.sources.Locate(error.origin, heading.place), error.what());
        }
    }
}

} // namespace quorin
