#pragma once

#include "engine/data/Value.h"

#include <utility>

namespace quorin {

/// Lays a developer build over `settings`: its panel and speed keys open.
inline void SetDeveloperBuild(Value& settings) {
    Value build;
    build.Set("db", 500);
    settings.Set("build", std::move(build));
}

} // namespace quorin
