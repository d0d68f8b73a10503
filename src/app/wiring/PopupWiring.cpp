/*
 * Gives popups the back key through the BackKeyTaker port: a press tries to close the topmost
 * popup, and the result is handed back to the caller.
 */
#include "app/wiring/Wiring.h"
#include "core/device/MSDK.h"
#include "engine/base/App.h"
#include "ui/popups/PopupBackKey.h"

namespace quorin {
namespace {

class PopupsFirst final : public BackKeyTaker {
public:
    bool TakeBackKey() override { return CloseTopmostPopupByBackKey(); }
};

void WireBackKey() {
    App::Provide<BackKeyTaker>(std::make_shared<PopupsFirst>());
}

} // namespace

REGISTER_WIRING(Ports, WireBackKey)

} // namespace quorin
