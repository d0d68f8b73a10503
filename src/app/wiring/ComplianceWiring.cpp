/*
 * Answers the PlayerIdentity port from the play time in UserData, and has Authentication fetch its
 * remote setting in the AfterScene stage.
 */
#include "app/wiring/Wiring.h"
#include "core/tools/PlayerIdentity.h"
#include "engine/base/App.h"
#include "platform/compliance/UserData.h"
#include "platform/compliance/realname/Authentication.h"

namespace quorin {
namespace {

// Keeps no total of its own; each call goes through UserData::GetData().
class RecordedIdentity final : public PlayerIdentity {
public:
    int GameTotalTime() const override { return UserData::GetData().gameTotalTime; }
    void AddTotalTime(int seconds) override { UserData::GetData().AddTotalTime(seconds); }
};

void WireIdentity() {
    App::Provide<PlayerIdentity>(std::make_shared<RecordedIdentity>());
}

void FetchRealNameSetting() {
    Authentication::Instance().FetchRemoteSetting();
}

} // namespace

REGISTER_WIRING(Ports, WireIdentity)
REGISTER_WIRING(AfterScene, FetchRealNameSetting)

} // namespace quorin
