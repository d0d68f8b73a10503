#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace quorin {

using SceneCheck = void (*)(const Node& root, const std::function<void(const std::string&)>& report);

/// What `check` reports of a copy of the shipped template `name` after `change` has altered it. The
/// copy itself must build without a fault.
inline std::vector<std::string> ShippedBreaches(const std::string& name, SceneCheck check,
                                                const std::function<void(Node&)>& change) {
    std::vector<std::string> breaches;
    const Template& shipped = App::Get<Assets>().GetTemplate(TemplateName(name));
    EXPECT_THAT(shipped.Check([](AssetKind, const Value&) {},
                              [&](Node& root) {
                                  change(root);
                                  check(root, [&](const std::string& breach) { breaches.push_back(breach); });
                              }),
                testing::IsEmpty())
        << name;
    return breaches;
}

} // namespace quorin
