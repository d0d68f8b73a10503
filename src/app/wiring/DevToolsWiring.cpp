#include "app/wiring/Wiring.h"
#include "core/tools/Tools.h"
#include "devtools/panel/DevelopeManager.h"
#include "ui/wings/WingLinks.h"

namespace quorin {
namespace {

/// The developer panel's manager stands over the first scene in every build; only a developer build opens it.
void WireDevTools() {
    DevelopeManager::InitAuto();
    if (!Tools::IsDev())
        return;
    WingLinks::Register(WingLink::DeveloperPanel,
                        {.open = Callback<>::Unowned([] {
                             if (const Ref<DevelopeManager> manager = DevelopeManager::Find())
                                 manager->Toggle();
                         })});
}

} // namespace

REGISTER_WIRING(AfterScene, WireDevTools)

} // namespace quorin
