// The tables of the chain stores are JSON, plain or enciphered with the save key, and may come from a
// torn or edited install. Each either gives its rows or is refused and reported; nothing else happens.
#include "QuietApp.h"
#include "config/loading/JsonTableLoader.h"
#include "config/loading/TableFiles.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/EnemyShopMgrCfgs.h"
#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/ShopManagerDebrisCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchAssetsCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "save/files/SLTools.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quorin;

/// Every table holds the input.
class InputTableFiles final : public TableFiles {
public:
    std::optional<std::string> ReadEncoded(std::string_view) const override { return std::nullopt; }
    std::optional<std::string> ReadText(std::string_view) const override { return input; }

    std::string input;
};

std::optional<App> g_App;
std::shared_ptr<InputTableFiles> g_Files = std::make_shared<InputTableFiles>();

template <class... Tables>
void LoadEach() {
    (JsonTableLoader::LoadFromAB<typename Tables::Row>(TypeName<Tables>()), ...);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQuietApp(g_App);
    App::Get<Settings>().Set("save.key", Value("QuorinNightShift")); // As the game ships.
    App::Provide<TableFiles>(g_Files);
    SLTools::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    g_Files->input.assign(reinterpret_cast<const char*>(data), size);
    LoadEach<SubbranchCfgs, StorefrontCfgs, SubbranchSettingsCfgs, SubbranchAssetsCfgs, ShopManagerCfgs,
             ShopManagerDebrisCfgs, EnemyShopMgrCfgs, BranchPKCfgs, PKDebrisPoolCfgs>();
    return 0;
}
