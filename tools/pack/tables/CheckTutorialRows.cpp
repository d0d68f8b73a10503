/*
 * Checks that the tables let a new player get through the guided steps. CheckTutorialRows starts
 * with CheckStepShapes and goes on only if the listed steps exist and hold enough entries, since
 * the later checks read them without testing again. CheckFirstPurchases follows coins and members
 * through two guided purchases, and CheckFirstVisit looks at the guest, the flyers and the wear of
 * the first PC. CheckFeatureTutorials compares unlock levels, costs and early chips for the
 * tutorials that come later. They share only the fault list and the loaded tables.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/missions/FreshGuideCfgs.h"
#include "config/missions/TutorialMissionCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/ExpatriatesCfgs.h"
#include "config/rules/RuleEnums.h"
#include "config/settings/GameSettings.h"
#include "core/text/Conversions.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"
#include "screens/menu/MenuListPages.h"

#include <optional>
#include <span>

namespace quorin {

namespace {

// Bounds DefaultVIP plus the members that the two guided purchases bring.
constexpr int kMostMembersInFirstTutorial = 10;
// ACusTotalLimit can lower this bound further in CheckFirstVisit.
constexpr int kMostTutorialFlyers = 10;
// Serves two checks that belong together: the most chips the second processor may cost, and the
// number that early rows must stay below so that its tutorial does not start too soon.
constexpr int kTutorialChips = 10;
constexpr int kTutorialVipCoins = 5;
// The player spends as he likes between the first tutorial and the storefront's, so no row bounds what he
// still holds when it asks him to upgrade; a level that a visit or two pays for he has or soon earns.
constexpr int kStorefrontCoinsSurelyHeld = 20;

// The fewest entries a step may have: hints in LanWhiteTextID, values in Values and lines in
// LanIDs. More are accepted, and a count left out is 0.
struct StepNeeds {
    int number;
    std::size_t hints = 0;
    std::size_t values = 0;
    std::size_t lines = 0;
};

// Read {1007, 1, 0, 1} as cguide_1007 with at least one hint, no value and one line. Steps 1003,
// 1004, 1006, 1012 and 1912 have to ask for a value here, because functions below call
// Values.front() on them, which is undefined for an empty vector.
constexpr StepNeeds kStepNeeds[] = {
    {1003, 3, 1}, {1004, 2, 1}, {1005, 1},    {1006, 1, 1}, {1007, 1, 0, 1}, {1008, 1},
    {1009, 1},    {1010, 1},    {1012, 1, 1}, {1013, 1},    {1014, 1},       {1302, 1, 2},
    {1305, 2, 2}, {1311, 1, 2}, {1401, 2, 1}, {1912, 1, 1},
};

// Gives null when the step has no row. Only numbers listed in kStepNeeds may be dereferenced
// without a test, so a check that uses another step needs an entry there first.
const FreshGuideCfg* FindStep(int number) {
    return GameDataManager::FreshGuideCfgs().FindConfig(Format("cguide_{0}", number));
}

bool CheckStepShapes(TableFaults& faults) {
    bool areSound = true;
    for (const StepNeeds& needs : kStepNeeds) {
        const FreshGuideCfg* step = FindStep(needs.number);
        // The &= does not short-circuit, so the steps after a bad one are still tested and
        // reported in the same run.
        areSound &=
            faults.Expect(step && step->LanWhiteTextID.size() >= needs.hints &&
                              step->Values.size() >= needs.values && step->LanIDs.size() >= needs.lines,
                          {"FreshGuideCfgs"}, "cguide_{0} needs {1} hints, {2} values and {3} lines",
                          needs.number, needs.hints, needs.values, needs.lines);
    }
    return areSound;
}

/// The decoration that a step buys, if it arrives at once and costs nothing but the given currency.
const HallDecorateCfg* CheckTutorialPurchase(TableFaults& faults, int number, std::string_view currency) {
    // Safe to dereference only after CheckStepShapes has accepted this step and its first value.
    const FreshGuideCfg& step = *FindStep(number);
    const HallDecorateCfg* bought = GameDataManager::HallDecoratCfgs().FindConfig(step.Values.front());
    // The order of the tests matters: bought comes before its fields, and the size of BuyConsumes
    // before front().
    const bool isSimple = bought && bought->DeliverSecond <= 0 && bought->Unlocks.empty() &&
                          NeededMembers(bought->Finds) == 0 && bought->BuyConsumes.size() == 1 &&
                          bought->BuyConsumes.front().GoodsID == currency;
    faults.Expect(isSimple, {"FreshGuideCfgs", step.ID},
                  "it must name a decoration without delivery or conditions that costs only {0}", currency);
    // Null tells the caller that the fault is already reported and that there is no price to work
    // with.
    return isSimple ? bought : nullptr;
}

/// Where a card stands on a page of the menu, which has a row for each slot that has any cards.
struct MenuPlace {
    // Both positions count from 0.
    std::size_t row = 0;
    std::size_t card = 0;
};

std::optional<MenuPlace> FindInMenu(std::span<const HallDecorateCfg> decorations,
                                    const std::vector<HallDecorateTypeEnum>& slots,
                                    const HallDecorateCfg& wanted) {
    MenuPlace place;
    // Take two cards in the first slot, none in the second, and the wanted card second in the
    // third. The result is row 1, card 1, because the empty slot takes up no row.
    for (const HallDecorateTypeEnum slot : slots) {
        std::size_t cards = 0;
        for (const HallDecorateCfg& decoration : decorations) {
            if (decoration.GetDecType() != slot)
                continue;
            // Compares addresses, not ids, so wanted must be an element of decorations itself. A
            // copy of the row would not be found.
            if (&decoration == &wanted)
                return MenuPlace{place.row, cards};
            ++cards;
        }
        place.row += cards > 0 ? 1 : 0;
    }
    // Reached when the decoration is not in the list, or when its slot is not among those of the
    // page.
    return std::nullopt;
}

/// The tutorial's card is among those that a page shows before the mask stops the player from scrolling.
void CheckInSightOfMenu(TableFaults& faults, TableFaults::Row culprit, int number,
                        const HallDecorateCfg& bought, std::optional<MenuPlace> place) {
    constexpr std::size_t kRowsInSight = 2;
    constexpr std::size_t kCardsInSight = 3;
    // Positions count from 0, so card 2 is the last in sight and card 3 fails. A decoration
    // without a place on the page fails too.
    faults.Expect(place && place->row < kRowsInSight && place->card < kCardsInSight, culprit,
                  "{0} of cguide_{1} must show on the menu without scrolling: among the first {2} cards of "
                  "the first {3} rows",
                  bought.ID, number, kCardsInSight, kRowsInSight);
}

void CheckInSightOfHallPage(TableFaults& faults, int number, const HallDecorateCfg& bought) {
    // Has to stay a reference: copied rows would have other addresses, and FindInMenu could not
    // match bought.
    const auto& decorations = GameDataManager::HallDecoratCfgs().hallDecoratCfgs();
    // The order of the rows is the more likely culprit.
    CheckInSightOfMenu(faults, {"GameSettings"}, number, bought,
                       FindInMenu(decorations, Menu_SubPage_SplitPage::GetTags(), bought));
}

void CheckInSightOfVipRoomPage(TableFaults& faults, int number, const HallDecorateCfg& bought) {
    const auto& decorations = GameDataManager::HallDecoratCfgs().vipDecoratCfgs();
    CheckInSightOfMenu(faults, {"VipRoomDecCfgs", bought.ID}, number, bought,
                       FindInMenu(decorations, Menu_SubPage_SplitPage2::GetZones(), bought));
}

void CheckFirstPurchases(TableFaults& faults) {
    const GameSetting& setting = GameDataManager::GameSetting();
    std::int64_t coins = setting.DefaultCoins;
    std::int64_t members = setting.DefaultVIP;
    // A step whose purchase was rejected is left out of both sums, as its price and awards cannot
    // be relied on.
    for (const int step : {1003, 1004}) {
        const HallDecorateCfg* bought = CheckTutorialPurchase(faults, step, "goods_gold");
        if (!bought)
            continue;
        CheckInSightOfHallPage(faults, step, *bought);
        coins -= bought->BuyConsumes.front().GoodsCount;
        for (const CfgAwards& award : bought->BuyAwards)
            members += award.GoodsID == "goods_vip" ? award.GoodsCount : 0;
    }
    // With 100 coins at the start, prices of 60 and 40 leave 0 and pass, while 60 and 50 leave -10
    // and are reported.
    faults.Expect(coins >= 0, {"GameSettings"}, "DefaultCoins must pay for the first desk and PC");
    faults.Expect(members <= kMostMembersInFirstTutorial, {"GameSettings"},
                  "the first tutorial must end with at most {0} members", kMostMembersInFirstTutorial);
}

void CheckFirstVisit(TableFaults& faults) {
    const GameSetting& setting = GameDataManager::GameSetting();
    const auto isOwned = [&](const std::string& game) {
        return std::ranges::count(setting.DefaultGameIDs, game) > 0;
    };
    const CustomerCfg* guest = GameDataManager::CustomerCfgs().FindConfig(FindStep(1006)->Values.front());
    // all_of is true for an empty list, so a guest who likes no game in particular passes. An
    // unknown guest fails at the null test.
    faults.Expect(guest && std::ranges::all_of(guest->LikeGameIDs, isOwned),
                  {"FreshGuideCfgs", "cguide_1006"}, "it must name a customer who likes only default games");

    const int flyers = ToInt(FindStep(1012)->Values.front());
    // With ACusTotalLimit at 8 the step may ask for 8 at most; with 30, the constant holds it to
    // 10.
    faults.Expect(flyers <= std::min(kMostTutorialFlyers, setting.ACusTotalLimit),
                  {"FreshGuideCfgs", "cguide_1012"}, "so many customers do not fit the queue");

    const TableFaults::Row row{"GameSettings"};
    const auto& wear = setting.PcDamagedNeedUseTimesRange;
    faults.Expect(setting.OutsideCustomInterestingProb > 0 && setting.OutSideFlyerRecoverMax >= 4, row,
                  "the first flyers must be able to succeed");
    faults.Expect(setting.GameAccelRecoverMax >= 10, row, "GameAccelRecoverMax must outlast the first hold");
    // The entries are text and are compared as numbers, both times strictly: 2 and 3 pass, while 1
    // and 5 or 4 and 4 do not. The size test comes first so that both indexes exist.
    faults.Expect(wear.size() == 2 && ToInt(wear[0]) > 1 && ToInt(wear[1]) > ToInt(wear[0]), row,
                  "the first PC must not break at once");
}

std::int64_t ChipsIn(const std::vector<CfgAwards>& awards) {
    std::int64_t chips = 0;
    for (const CfgAwards& award : awards)
        chips += award.GoodsID == "goods_chip" ? award.GoodsCount : 0;
    return chips;
}

/// Goals that only the hardware can meet wait for its unlock, whatever else their row asks.
bool NeedsHardware(std::string_view action) {
    using enum ActionConditionTypeEnum;
    // An unknown action gives an empty optional, which equals neither type, so its row is still
    // treated as one that can pay early.
    const auto type = ParseEnum<ActionConditionTypeEnum>(action);
    return type == PlayHardwareGame || type == PurchaseHardware;
}

/// The chips that rows can pay while the cafe has fewer members than `members`. A row counts unless its
/// conditions, or the members that come with the tutorial missions before it, reach that many.
std::int64_t ChipsBefore(int members) {
    const GameSetting& setting = GameDataManager::GameSetting();
    std::int64_t chips = setting.DefaultChip;

    // Sorting pointers leaves the shared table in its own order while the missions are walked by
    // Order.
    std::vector<const TutorialMissionCfg*> chain;
    for (const TutorialMissionCfg& mission : GameDataManager::TutorialMissionCfgs().DesList())
        chain.push_back(&mission);
    std::ranges::sort(chain, {}, &TutorialMissionCfg::Order);
    std::int64_t membersSoFar = setting.DefaultVIP;
    for (const TutorialMissionCfg* mission : chain) {
        // Tested before the mission is added, so the mission that reaches the limit still pays.
        // Start with 3 members, a limit of 10, and missions that each bring 4 members and 2 chips:
        // the members go 3, 7, 11, and two missions pay 4 chips in all.
        if (membersSoFar >= members)
            break;
        // A hardware goal adds no chips, yet the members it brings still move the chain forward.
        chips += NeedsHardware(mission->ActionType) ? 0 : ChipsIn(mission->Awards);
        for (const CfgAwards& award : mission->Awards)
            membersSoFar += award.GoodsID == "goods_vip" ? award.GoodsCount : 0;
    }

    for (const DailyMissionCfg& mission : GameDataManager::DailyMissionCfgs().DesList()) {
        // Stays 0 for a mission with no condition or one of another kind, so its chips count as
        // early ones.
        int needed = 0;
        if (mission.UnlockConditionType == "needVIP" && !mission.UnlockConditionValue.empty())
            needed = ToInt(mission.UnlockConditionValue.front());
        // The members may be asked for in either list of the decoration, and the larger number
        // decides: 4 to find and 7 to unlock need 7.
        if (mission.UnlockConditionType == "unlockHallDec" && !mission.UnlockConditionValue.empty())
            if (const HallDecorateCfg* decoration =
                    GameDataManager::HallDecoratCfgs().FindConfig(mission.UnlockConditionValue.front()))
                needed = std::max(NeededMembers(decoration->Finds), NeededMembers(decoration->Unlocks));
        if (needed < members && !NeedsHardware(mission.ActionType))
            chips += ChipsIn(mission.Awards);
    }
    for (const AchievementCfg& goal : GameDataManager::AchievementCfgs().DesList()) {
        // The goal's own value is its condition: with a limit of 10, a goal of 9 members counts
        // and one of 10 does not.
        const bool asksMembers =
            ParseEnum<ActionConditionTypeEnum>(goal.ActionType) == ActionConditionTypeEnum::EarnVip;
        if (asksMembers && ToLong(goal.ActionValue) < members)
            chips += ChipsIn(goal.Awards);
    }
    for (const ExpatriatesCfg& visitor : GameDataManager::ExpatriatesCfgs().DesList())
        chips += NeededMembers(visitor.ComeConditions) < members ? ChipsIn(visitor.Awards) : 0;
    for (const HallDecorateCfg& decoration : GameDataManager::HallDecoratCfgs().hallDecoratCfgs()) {
        const int needed = std::max(NeededMembers(decoration.Finds), NeededMembers(decoration.Unlocks));
        chips += needed < members ? ChipsIn(decoration.BuyAwards) : 0;
    }
    return chips;
}

void CheckFeatureTutorials(TableFaults& faults) {
    const GameSetting& setting = GameDataManager::GameSetting();
    // Equal levels are allowed here, whereas the storefront below must unlock at a strictly lower
    // one.
    faults.Expect(setting.UnlockExtraCoinNeedVIP <= setting.StartGuideExtraCoinsNeedVIP, {"GameSettings"},
                  "extra coins must unlock before their tutorial");

    const HallOutsideCfg* front = GameDataManager::HallOutsideCfgs().GetLevel(1);
    faults.Expect(front && setting.OutsideLevelUpNeedVIP < front->NeedVIP, {"GameSettings"},
                  "the storefront must unlock before its tutorial");

    const PcComponentCfg* cpu = GameDataManager::PcComponentCfgs().Find(PCComponentTypeEnum::CPU, 2);
    const auto isCovered = [](const CfgAwards& cost) {
        return cost.GoodsID == "goods_chip" && cost.GoodsCount <= kTutorialChips;
    };
    // An empty list of materials passes, so the upgrade may also be free.
    faults.Expect(cpu && cpu->LevelUpNeedCoins == 0 && std::ranges::all_of(cpu->LevelUpConsume, isCovered),
                  {"PcComponentCfgs"}, "the second processor may cost {0} chips and nothing else",
                  kTutorialChips);
    // Ten chips start the second hardware tutorial, which must wait for the hardware to unlock.
    const std::int64_t early = ChipsBefore(setting.UnlockHardwareNeedVIP);
    // Nine early chips pass and ten do not, as ten are enough to start the tutorial.
    faults.Expect(
        early < kTutorialChips, {"GameSettings"},
        "rows pay {0} chips before UnlockHardwareNeedVIP, and {1} start the hardware tutorial early", early,
        kTutorialChips);

    faults.Expect(front && front->ConsumeCoin <= kStorefrontCoinsSurelyHeld,
                  {"HallOutsideCfgs", "outside_dec_level_1"},
                  "the storefront's tutorial asks for it, so it may cost at most {0} coins",
                  kStorefrontCoinsSurelyHeld);

    // The price is read only from a purchase that passed, which is known to have exactly one cost.
    if (const HallDecorateCfg* bought = CheckTutorialPurchase(faults, 1912, "goods_coin")) {
        faults.Expect(bought->BuyConsumes.front().GoodsCount <= kTutorialVipCoins,
                      {"VipRoomDecCfgs", bought->ID}, "the tutorial gives only {0} VIP coins",
                      kTutorialVipCoins);
        CheckInSightOfVipRoomPage(faults, 1912, *bought);
    }
}

} // namespace

void CheckTutorialRows(TableFaults& faults) {
    if (!CheckStepShapes(faults))
        return;
    CheckFirstPurchases(faults);
    CheckFirstVisit(faults);
    CheckFeatureTutorials(faults);
}

} // namespace quorin
