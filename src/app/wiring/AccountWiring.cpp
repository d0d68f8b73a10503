#include "app/wiring/Wiring.h"
#include "standins/native/AccountStandIn.h"

namespace quorin {
namespace {

void AnnounceStoreAccount() {
    AccountStandIn::AnnounceStoreAccount();
}

} // namespace

REGISTER_WIRING(AfterScene, AnnounceStoreAccount)

} // namespace quorin
