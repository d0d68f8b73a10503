#pragma once

#include "config/SettingsTable.h"
#include "config/schema/Rows.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quorin {

/// The global tuning, and a few values that no table can change.
struct GameSetting : schema::GameSetting {
    /// A wheel prize grows with the cafe: `factor` times its measure, up to `cap`.
    struct PrizeScale {
        float factor;
        float cap;
    };

    /// Seconds that the all-night offer waits for an answer.
    static constexpr int AllNightCountdown = 10;
    /// With this many drops on the floor, a new one joins one of them.
    static constexpr int DropNodeMergeAfterCount = 30;
    /// What the more-games buttons open, by position.
    static constexpr std::array<std::string_view, 0> MoreGameUrl_Android{};
    static constexpr std::int64_t StartGuideExtraCoinsNeedVIP = 30;
    /// Below this many members, the tutorial's customer does not ask for the first game.
    static constexpr std::int64_t Cus1021OnlyPlayPcgame1001_WhenVIPLessThan = 10;
    static constexpr PrizeScale lotterygold{10, 100000};
    static constexpr PrizeScale lotteryVIP{1, 200};
    static constexpr PrizeScale lotterycoin{5, 100};
    static constexpr int dayShareMaxCount = 5;
    /// The count of watched ads starts again from 0 once it would pass this.
    static constexpr int everyXTimeShowShareBtn = 5;
};

class GameSettings : public SettingsTable<GameSetting> {};

} // namespace quorin
