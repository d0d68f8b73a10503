#pragma once

#include "engine/data/Value.h"
#include "pack/SourceMap.h"
#include "pack/YamlFile.h"

namespace quorin {

/// The data under a key, every part tagged with its origin. What stands under a key takes the key's
/// line, which is the one to blame when the key is misspelt. Quoted scalars are always texts.
Value ReadYamlValue(const YamlFile& yaml, const YAML::Node& key, const YAML::Node& node, SourceMap& sources);

} // namespace quorin
