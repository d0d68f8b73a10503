// A save file may be torn, edited by hand or planted by a stranger's cloud backup. Loading one never
// fails: it gives the record that the file holds, or falls back to the backups and then a new game.
#include "QuietApp.h"
#include "core/timers/MainDispatcher.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/scene/Frame.h"
#include "engine/storage/DataFolder.h"
#include "save/files/SLTools.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/people/StaffUserData.h"
#include "save/records/profile/GuideUserData.h"
#include "save/records/profile/InGameStatistics.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/profile/UserDataModel.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace {

using namespace quorin;

std::optional<App> g_App;
std::shared_ptr<SteppedClock> g_Clock = std::make_shared<SteppedClock>();

template <class Record>
void Load(std::string_view bytes) {
    const auto path = App::Get<DataFolder>().Persistent() / TypeName<Record>();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!SLTools::Load<Record>())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartQuietApp(g_App, g_Clock);
    SLTools::Init();
    // Without its pass each frame, the reports of damaged files would pile up for good.
    MainDispatcher::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Load<UserDataModel>(bytes);
    Load<GuideUserData>(bytes);
    Load<TempUserData>(bytes);
    Load<InGameStatistics>(bytes);
    Load<StaffUserData>(bytes);
    Load<HallDecorationUserData>(bytes);
    // Reports of damaged files wait for the main thread.
    g_Clock->Advance(1);
    RunFrame();
    return 0;
}
