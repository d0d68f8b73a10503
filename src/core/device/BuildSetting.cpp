/*
 * Loads the build options once, when `Setting` is first called, and hands out that one object
 * afterwards.
 */
#include "core/device/BuildSetting.h"

#include "core/io/JsonUtil.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/data/Settings.h"

namespace quorin {
namespace {

struct LoadedBuildSetting {
    static constexpr const char* kResource = "BuildSet";

    LoadedBuildSetting() {
        // A missing, empty or unreadable resource leaves the defaults of `BuildSetting`.
        if (const auto text = App::Get<Assets>().ReadResource(kResource); text && !text->empty())
            _setting = JsonUtil::FromJson<BuildSetting>(*text, kResource).value_or(BuildSetting());
        // Runs last so that the settings win, with the resource's values as the fallback.
        _setting = App::Get<Settings>().Get("build", _setting);
    }

    BuildSetting _setting;
};

} // namespace

const BuildSetting& BuildSetting::Setting() {
    return App::Get<LoadedBuildSetting>()._setting;
}

} // namespace quorin
