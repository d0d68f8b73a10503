/*
 * Provides a shared UseGoodsRealizeFilter to whoever asks App for UseGoodsRealizers, from the
 * Ports stage on.
 */
#include "app/wiring/Wiring.h"
#include "characters/services/UseGoodsRealizeFilter.h"
#include "engine/base/App.h"

namespace quorin {
namespace {

void WireCharacters() {
    App::Provide<UseGoodsRealizers>(std::make_shared<UseGoodsRealizeFilter>());
}

} // namespace

REGISTER_WIRING(Ports, WireCharacters)

} // namespace quorin
