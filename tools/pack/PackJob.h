#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Faults.h"
#include "pack/Feature.h"
#include "pack/PackOutput.h"
#include "pack/RenderCache.h"
#include "pack/SourceMap.h"

namespace quorin {

/// What the steps of one run share. A step reads sources and adds assets to `output`, working on
/// each inside `faults.Guard`.
struct PackJob {
    /// The shipped content folder, then that of the tests when they are packed too.
    std::vector<std::filesystem::path> roots;
    RenderCache cache;
    Faults& faults;
    std::vector<Feature> features = FindFeatures(roots, faults);
    PackOutput output = {};
    SourceMap sources = {};
    /// Protobuf JSON by table name, for tables that an earlier step has put together.
    std::map<std::string, std::string> generatedTables = {};
};

} // namespace quorin
