#include "pack/Packer.h"

#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "pack/PackFiles.h"
#include "pack/checks/ContentCheck.h"
#include "pack/steps/Steps.h"
#include "pack/tables/TableChecks.h"

namespace quorin {
namespace {

/// Differs whenever an input or the program has been added, removed or touched, and costs no reading of any.
std::string StampInputs(const PackOptions& options) {
    std::string stamp;
    const auto add = [&stamp](const std::filesystem::path& file) {
        stamp += Format("{} {} {}\n", file.native(), std::filesystem::file_size(file),
                        std::filesystem::last_write_time(file).time_since_epoch().count());
    };
    for (const auto& folders : {options.roots, options.watched})
        for (const std::filesystem::path& folder : folders)
            for (const std::filesystem::path& file : ListFiles(folder))
                add(file);
    if (!options.program.empty() && std::filesystem::is_regular_file(options.program))
        add(options.program);
    return stamp;
}

} // namespace

void PackContent(const PackOptions& options, Faults& faults) {
    PackJob job{.roots = options.roots, .cache = RenderCache(options.cache), .faults = faults};
    for (const auto step : kPackSteps)
        step(job);
    if (!faults.IsEmpty())
        return;
    job.output.Add({.name = std::string(SourceMap::kResource), .body = job.sources.Serialize()});
    job.output.Write(options.output);
}

bool RefreshContent(const PackOptions& options, Faults& faults, const std::function<void()>& packAndCheck) {
    // Beside the output, not in it: it is no part of what ships.
    const std::filesystem::path stampFile = options.output.string() + ".stamp";
    // Taken before the work, so that an input touched meanwhile is packed again next time.
    const std::string stamp = StampInputs(options);
    if (std::filesystem::exists(options.output / kArchiveFileName) && std::filesystem::exists(stampFile) &&
        ReadWholeFile(stampFile) == stamp)
        return false;
    // A run that stops half-way leaves no mark of the last good one behind.
    std::filesystem::remove(stampFile);
    packAndCheck();
    if (faults.IsEmpty())
        ReplaceFile(stampFile, stamp);
    return true;
}

void CheckContent(const PackOptions& options, Faults& faults) {
    App::Get<Assets>().Open(options.output);
    ContentCheck(options.roots.back(), faults).Run();
    CheckTables(options.roots.back(), options.allowMissingArt, faults);
}

} // namespace quorin
