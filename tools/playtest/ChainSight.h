#pragma once

#include "config/subbranch/SubbranchEnums.h"
#include "playtest/LineUp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class SubbranchPKViewModel;

/// What the steady player's chain visits share: their pace, and what he reads off the chain's screens and
/// records before a move.
namespace chainplay {

using City = SubbranchCityOrderInMapEnum;

/// How often he looks in on the chain, how long he looks before each move, and a popup's slide.
constexpr double kChainEvery = 180;
constexpr double kChainGlance = 0.5;
constexpr double kChainSlide = 2;
/// A duel's rounds on Auto, and the banner after them.
constexpr double kLongestDuel = 90;
/// He hires a manager now and then, when a duel asks for more than he has.
constexpr double kHireEvery = 900;
/// The most rivals that he takes on in one visit.
constexpr int kRivalsPerVisit = 3;
/// The floor levels that he buys in one visit whatever he holds; beyond them he spends only what he holds
/// over his reserve, and at most this many in all.
constexpr int kFloorLevelsPerVisit = 4;
constexpr int kMostFloorLevelsPerVisit = 60;
/// His reserve, in prices of the next rival store of his city: what he keeps before he raises more floors.
constexpr std::int64_t kStoresInReserve = 2;
/// The most manager levels that he buys in one visit, and the managers in a row of a duel's list.
constexpr int kLevelsPerVisit = 6;
constexpr int kPerLineUpRow = 2;
/// A duel's list shows the managers by business first.
constexpr int kListByBusiness = 1;
constexpr const char* kRivalPrefix = "SubbranchEnemyStoreMapItemView_";
constexpr const char* kSpecialRival = "SubbranchEnemyStoreMapItemView_SpecialPlace";

/// What takes him off a chain screen that has no close button, tried before the back key.
constexpr const char* kChainWaysOut[] = {"Pop_SubbranchDebrisCardChoice/Table/C1",
                                         "StackPop_SubbranchNewShopManagerUnlock/Normal",
                                         "StackPop_SubbranchNewShopManagerUnlock/Hint"};

bool IsShownInChain(std::string_view name);
/// The newest city whose flagship he owns, and how many flagships he owns. A city whose rivals' map has
/// opened waits for its flagship to be bought.
std::optional<City> NewestCity();
int FlagshipsOwned();
bool HasBoughtEveryRival(City city);
bool HasManagerOn(City city, int floor);
/// His managers as a duel's list shows them, row by row.
std::vector<PKShopMemberInfo> ListedManagers(SubbranchPKViewModel& model);
/// The rivals of a duel, each attribute shifted.
std::vector<PKShopMemberInfo> Rivals(const SubbranchPKViewModel& model, int shift);
/// How his managers, as he would send them, should fare in the duel of a rival store.
LineUpOdds OddsAgainst(City city, int index);
/// The rounds in tenths, as "2.3".
std::string Tenths(float rounds);
/// The index of the rival store whose map spot has this name.
std::optional<int> RivalIndex(City city, std::string_view spot);
/// The diamonds that he keeps for the rival store that he has beaten and not yet bought.
std::int64_t DiamondsToKeep(City city);
/// What he keeps back from floors beyond the visit's first levels: twice the city's next rival store, or with
/// every store his, the next city's flagship and twice that city's first store.
std::int64_t DiamondsInReserve(City city);
/// What the chain makes in an hour, all its cities' manned floors and bought rival stores together, and what
/// the next rival store of his newest city costs (or, with all of them his, the next city's flagship).
std::int64_t IncomeAnHour();
std::int64_t NextStorePrice();
/// Whether the manager's next level is paid for, with the diamonds to keep left over.
bool CanRaise(const std::string& id, std::int64_t keep);

} // namespace chainplay
} // namespace quorin
