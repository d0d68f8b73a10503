/*
 * Adds two play-time labels and a button that swaps the developer panel for the log viewer.
 */
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "core/tools/Tools.h"
#include "devtools/panel/DevelopeManager.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/Format.h"
#include "engine/scene/FrameClock.h"

#include <cmath>

namespace quorin {
namespace {

/// The play times, and the way to the log viewer, right below "关闭".
class DevBase_Main final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddLabel("总游戏时长",
                 [] { return ToLanguage("总游戏时长:") + ToDayHourMin(Tools::GameTotalTime()); });
        AddLabel("本次游戏时长", [] {
            // Whole seconds only, so 59.9 shows as 59. The time is unscaled, so the keys that
            // change the game's speed do not stretch or shrink it.
            return Format(ToLanguage("本次游戏时长:{0}秒"),
                          static_cast<std::int64_t>(std::floor(FrameClock::Instance().UnscaledTime())));
        });
        AddDelegateButton("打开LogViewer", [] {
            // Both calls only set flags, so the viewer and the panel change places at the
            // manager's next late update. If no manager is found, the press leaves everything as
            // it is.
            if (const Ref<DevelopeManager> manager = DevelopeManager::Find()) {
                manager->OpenLogViewer();
                manager->Close();
            }
        });
    }
    int index() const override { return -999; }

protected:
    std::string foldRoot() const override { return ""; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevBase_Main)

} // namespace quorin
