// A table reaches the game in two forms, the protobuf encoding among the resources and the JSON text
// among the data, and a modded or torn install may hold anything in either. The input is a table's name,
// a line break and the file's bytes, read as both forms: each is refused with an error or gives rows. The
// encoded form is also read straight from its bytes, as the game reads it, which refuses or gives the same.
#include "QuietApp.h"
#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/ESportsBoardTextsCfgs.h"
#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "config/esports/SponsorCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "config/hall/HardwareGameMatCfgs.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/FreshGuideCfgs.h"
#include "config/missions/LocalNotificationCfgs.h"
#include "config/missions/PopupEventCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/moba/NewMOBAEvts.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "config/moba/NewMOBARuneLevelUpCfgs.h"
#include "config/moba/NewMOBASeasonBonusCfgs.h"
#include "config/moba/RivalTeamCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/schema/TableMessage.h"
#include "config/schema/WireReader.h"
#include "config/settings/GameSettings.h"
#include "config/settings/LanguageTables.h"
#include "config/vip/VipGameCfgs.h"
#include "config/vip/VipGameLotteryCfgs.h"
#include "engine/base/App.h"
#include "engine/base/Clock.h"
#include "engine/base/TypeName.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

using namespace quorin;

std::optional<App> g_App;

/// The rows of a form that gave a message, or of none; the encoded bytes, when given, read straight to the
/// same rows or refused alike.
template <class Row>
void ReadRowsAs(const std::optional<TableMessage>& message, std::optional<std::string_view> bytes) {
    std::optional<std::vector<Row>> rows;
    if (message)
        rows = message->Rows<Row>();
    if (!bytes)
        return;
    std::optional<std::vector<Row>> straight;
    try {
        WireReader(*bytes).Read(TableMessage::kRowsField, straight.emplace());
    } catch (const std::runtime_error&) {
        straight.reset();
    }
    // A row with a NaN in a float is unequal even to itself: of such rows, both readers must read or refuse.
    const bool isComparable = rows && *rows == *rows;
    if (straight.has_value() != rows.has_value() || (isComparable && !(straight == rows)))
        std::abort();
}

/// False for a name that no table has.
template <class... Tables>
bool ReadRows(std::string_view name, const std::optional<TableMessage>& message,
              std::optional<std::string_view> bytes) {
    return ((name == TypeName<Tables>() && (ReadRowsAs<typename Tables::Row>(message, bytes), true)) || ...);
}

void ReadRowsOf(std::string_view name, const std::optional<TableMessage>& message,
                std::optional<std::string_view> bytes) {
    if (name == "OtherLanguages" || name == "ViewLanguage" || name == "ViewLanguage2" ||
        name == "GuideLanguages")
        return ReadRowsAs<Multi_Language_Text>(message, bytes);
    // These two share the rows of another table.
    if (name == "VipRoomDecCfgs")
        name = "HallDecoratCfgs";
    if (name == "SpecialCustomerCfgs")
        name = "CustomerCfgs";
    const bool known =
        ReadRows<GameSettings, HallDecoratCfgs, CustomerCfgs, StaffCfgs, PcGameCfgs, ExpatriatesCfgs,
                 DailyMissionCfgs, AchievementCfgs, InBagItemCfgs, ESportsAreaCfgs, PopupEventCfgs,
                 TeamMemberCfgs, ESportsMatchCfgs, SponsorCfgs, TutorialMissionCfgs, HallOutsideCfgs,
                 PcComponentCfgs, PcComponentScoreCfgs, HardwareGameMatCfgs, GoodsAffectInESportsCfgs,
                 ESportsBoardTextsCfgs, FreshGuideCfgs, LocalNotificationCfgs, HallSkinCfg, VipGameCfgs,
                 VipGameLotteryCfgs, NewMOBAGameSettings, NewMOBALadderEnemyCfgs, NewMOBARuneLevelUpCfgs,
                 NewMOBASeasonBonusCfgs, NewMOBAEvts, RivalTeamCfgs>(name, message, bytes);
    if (!known)
        std::abort(); // The schema has a table that the game does not read.
}

template <auto Parse>
void TryForm(std::string_view name, std::string_view content) {
    std::optional<TableMessage> message;
    try {
        message.emplace(Parse(name, content));
    } catch (const std::runtime_error&) {
        message.reset();
    }
    constexpr bool isEncoded = Parse == &TableMessage::Decode;
    ReadRowsOf(name, message, isEncoded ? std::optional(content) : std::nullopt);
    if (!message)
        return;
    // What was read encodes and decodes to the same bytes.
    const std::string bytes = message->Encode();
    if (TableMessage::Decode(name, bytes).Encode() != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(nullptr); // Every string that is not UTF-8 would have a line.
    StartQuietApp(g_App);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineBreak = input.find('\n');
    if (lineBreak == std::string_view::npos || !TableMessage::IsInSchema(input.substr(0, lineBreak)))
        return -1; // Not worth keeping in the corpus.
    const std::string_view name = input.substr(0, lineBreak);
    const std::string_view content = input.substr(lineBreak + 1);
    TryForm<TableMessage::Decode>(name, content);
    TryForm<TableMessage::ParseJson>(name, content);
    return 0;
}
