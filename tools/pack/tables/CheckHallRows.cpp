/*
 * Tests the tables of the hall, from settings, bag and decorations to games, customers, staff and
 * PC components, against fixed limits and against one another. CheckHallRows runs one function per
 * group; they share no state beyond the TableFaults, so their order decides only the order of the
 * faults. Conditions from several tables go through ExpectHallConditions, and numbered lists
 * through CountsUpFrom, which takes the first number and the field to read. A failed Expect is
 * recorded and the tests go on, except where later lines rely on it.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/HallOutsideCfgs.h"
#include "config/hall/HallSkinCfg.h"
#include "config/hall/InBagItemCfgs.h"
#include "config/hall/PcComponentCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/text/Conversions.h"
#include "pack/tables/TableChecks.h"
#include "save/GameDataManager.h"

#include <limits>
#include <set>

namespace quorin {

namespace {

// Counts kinds of goods, that is rows of InBagItemCfgs, not pieces of one kind.
constexpr std::size_t kBagCapacity = 100;
constexpr int kLongestSkill = 500;
constexpr std::size_t kGamesPerShelf = 4;
// Seconds since 1970. Fixed bounds instead of the clock give the same faults for the same rows on
// any day.
constexpr std::int64_t kSkinOpenBy = 1'700'000'000;    // 2023
constexpr std::int64_t kSkinOpenUntil = 2'800'000'000; // 2058

// Shared by decorations, games, customers, staff and PC components. The tests hang on the
// condition's Type; a type not named here is asked only whether it belongs to a wing.
void ExpectHallConditions(TableFaults& faults, TableFaults::Row row,
                          const std::vector<CfgCondition>& conditions) {
    for (const CfgCondition& condition : conditions) {
        faults.Expect(!IsWingCondition(condition.Type), row, "the hall must not depend on a wing's \"{0}\"",
                      condition.Type);
        // Read as 64 bits, so that a value too large for an int is seen as such: 2147483647 passes
        // and 2147483648 is a fault.
        if (condition.Type == "needVIP" || condition.Type == "needCoins")
            faults.Expect(ToLong(condition.GetMainConditionValue()) <= std::numeric_limits<int>::max(), row,
                          "\"{0}\" must fit 32 bits", condition.Type);
        if (condition.Type == "unlockHallDec")
            faults.Expect(GameDataManager::HallDecoratCfgs().FindConfig(condition.GetMainConditionValue()),
                          row, "it waits for a decoration that does not exist");
    }
}

void CheckSettings(TableFaults& faults) {
    const GameSetting& setting = GameDataManager::GameSetting();
    const TableFaults::Row row{"GameSettings"};
    // The smallest of the four stands for the others, so one fault covers whichever cycle is too
    // short.
    faults.Expect(std::min({setting.GameAccelRecoverCycle, setting.HardwareGameTimesRecoverCycle,
                            setting.VIPgamereload, setting.HowManySecondCreateOneRubbish}) >= 1,
                  row, "every cycle must be at least 1 s");
    faults.Expect(ToInt(setting.LimitRubbishCount) > 0, row, "LimitRubbishCount must be above 0");
    faults.Expect(setting.CafeNames.size() >= 10, row, "CafeNames needs ten names or more");
    faults.Expect(setting.TargetsBarName.size() == 5, row, "TargetsBarName needs five names");

    // Collects what the hall has from the start: the types of the default decorations and of their
    // effects. The two loops further down ask for names that must be in it and names that must
    // not.
    std::set<std::string> given;
    for (const std::string& id : setting.DefaultDecorationsIDs) {
        const HallDecorateCfg* decoration = GameDataManager::HallDecoratCfgs().FindConfig(id);
        if (!decoration)
            continue;
        given.insert(decoration->DecType);
        for (const CfgCondition& effect : decoration->Affects) {
            // An effect of 0 gives nothing: a decoration with placeAwardLimit at 0 leaves that
            // name out of the set, and it is reported below unless another decoration supplies it.
            if (ToFloat(effect.GetAffectValue()) > 0)
                given.insert(effect.Type);
        }
    }
    for (const char* needed : {"Counter", "Entrance", "placeAward", "placeAwardLimit"})
        faults.Expect(given.contains(needed), row, "the default decorations give no {0}", needed);
    // The tutorial has the player buy these, so neither the type of a default decoration nor one
    // of its effects may fill them beforehand.
    for (const char* boughtInTutorial : {"Desk1", "PC1", "BarcounterZone"})
        faults.Expect(!given.contains(boughtInTutorial), row, "{0} must start empty", boughtInTutorial);
}

void CheckBag(TableFaults& faults) {
    const auto& items = GameDataManager::InBagItemCfgs().DesList();
    faults.Expect(items.size() <= kBagCapacity, {"InBagItemCfgs"}, "the bag holds only {0} kinds",
                  kBagCapacity);
    // Other item types may have any MaxNumber; a currency must leave it at 0, which stands for no
    // limit.
    for (const InBagItemCfg& item : items)
        faults.Expect(item.ItemType != "Currency" || item.MaxNumber == 0, {"InBagItemCfgs", item.ID},
                      "a currency has no maximum");
}

void CheckDecorations(TableFaults& faults) {
    for (const HallDecorateCfg& decoration : GameDataManager::HallDecoratCfgs().hallDecoratCfgs()) {
        const TableFaults::Row row{"HallDecoratCfgs", decoration.ID};
        faults.Expect(!decoration.BuyConsumes.empty() &&
                          decoration.BuyConsumes.front().GoodsID == "goods_gold",
                      row, "the first cost must be coins");
        faults.Expect(decoration.VideoFixCoin > 0, row, "VideoFixCoin must be filled");
        ExpectHallConditions(faults, row, decoration.Finds);
        ExpectHallConditions(faults, row, decoration.Unlocks);
    }
    for (const HallSkinCfgItem& skin : GameDataManager::HallSkinCfg().DesList()) {
        // The size is tested first, as both entries are read by index. A sale from 1600000000 to
        // 2900000000 passes; one that ends at exactly 2800000000 fails, because the comparison is
        // strict.
        const auto& window = skin.OpenBuyTime;
        faults.Expect(window.size() == 2 && ToLong(window[0]) < kSkinOpenBy &&
                          ToLong(window[1]) > kSkinOpenUntil,
                      {"HallSkinCfg", skin.ID}, "the sale must be open now and for many years");
    }
}

void CheckGames(TableFaults& faults) {
    const auto& games = GameDataManager::PcGameCfgs().DesList();
    // Eight or twelve games fill their shelves of four; ten would leave one shelf half empty.
    faults.Expect(games.size() % kGamesPerShelf == 0, {"PcGameCfgs"},
                  "the menu needs a multiple of {0} games", kGamesPerShelf);
    faults.Expect(CountsUpFrom(1, games, &PcGameCfg::Order), {"PcGameCfgs"}, "Order must count up from 1");
    for (const PcGameCfg& game : games) {
        const TableFaults::Row row{"PcGameCfgs", game.ID};
        faults.Expect(!game.ItemIcon.empty(), row, "a wish needs the game's icon");
        faults.Expect(CountsUpFrom(1, game.GameLVs, [](const GameLVs& level) { return ToInt(level.Level); }),
                      row, "levels must count up from 1");
        faults.Expect(
            std::ranges::all_of(game.GameLVs, [](const GameLVs& level) { return ToInt(level.PayCoins) > 0; }),
            row, "every level must pay");
        ExpectHallConditions(faults, row, game.Finds);
    }
}

void CheckCustomers(TableFaults& faults) {
    for (const CustomerCfg* customer : GameDataManager::CustomerCfgs().GetSimpleCustomerCfgsList()) {
        const TableFaults::Row row{"CustomerCfgs", customer->ID};
        // Two weights that are compared with each other: 40 to 60 is a chance of 0.4, and 0.9 once
        // the salesperson's half is added, while 50 to 50 would reach 1.
        const auto& weights = customer->ConsumeWeightsRange;
        faults.Expect(!customer->LikeGameIDs.empty(), row, "a customer must like a game");
        faults.Expect(customer->PlayAgainProb < 100, row,
                      "at a PlayAgainProb of 100 the customer never leaves");
        // The salesperson adds one half, and a customer who always wants more never leaves.
        faults.Expect(weights.size() == 2 && weights[0] < weights[1], row,
                      "ConsumeWeightsRange must give a chance under one half");
        faults.Expect(customer->TipProbWeightRange.size() == 2, row, "TipProbWeightRange needs two weights");
        // The counterpart stands in CheckSpecialCustomers, which demands the text that is
        // forbidden here.
        faults.Expect(customer->DetailedDes.empty(), row, "DetailedDes marks a special customer");
        ExpectHallConditions(faults, row, customer->Come);
    }
}

void CheckSpecialCustomers(TableFaults& faults) {
    const CustomerCfgs& customers = GameDataManager::CustomerCfgs();
    for (const CustomerCfg* special : customers.GetSpecialCustomerCfgsList()) {
        const TableFaults::Row row{"SpecialCustomerCfgs", special->ID};
        // The member count that the Come conditions ask for. It serves twice: to keep the customer
        // out of the first tutorial, and as the mark by which the teacher's suspects must be able
        // to come.
        const int members = NeededMembers(special->Come);
        faults.Expect(!special->DetailedDes.empty(), row, "a special customer needs a DetailedDes");
        faults.Expect(members > 10, row, "it could come during the first tutorial");

        if (special->ID == "special_cus_2010" || special->ID == "special_cus_2011")
            faults.Expect(special->DailyComeTimesLimit == 0, row, "a pupil comes only with the teacher");
        if (special->ID == "special_cus_2009") {
            // Counts customers who have tags and need no more members than the teacher. With the
            // teacher at 50, tagged customers at 20, 35 and 50 are enough.
            const auto suspects = customers.Where([&](const CustomerCfg& each) {
                return !each.Tags.empty() && NeededMembers(each.Come) <= members;
            });
            faults.Expect(suspects.size() >= 3, row,
                          "three customers with clues must come before the teacher");
        }
    }
}

void CheckStaff(TableFaults& faults) {
    for (const StaffCfg& staff : GameDataManager::StaffCfgs().DesList()) {
        const TableFaults::Row row{"StaffCfgs", staff.ID};
        ExpectHallConditions(faults, row, staff.Finds);
        // The loop below fetches levels by number and dereferences the result without a test, so a
        // row with gaps in its numbers must not reach it.
        if (!faults.Expect(CountsUpFrom(0, staff.StaffLVs, &StaffCfg_StaffLV::Level), row,
                           "levels must count up from 0"))
            continue;

        // Tells leading zeros from later ones. LevelUpCD values of 0, 0, 30, 60 pass; in 0, 30, 0
        // the last is a fault, since a cooldown came before it.
        bool hadCooldown = false;
        for (int number = 0; number <= staff.MaxLevel(); ++number) {
            const StaffCfg_StaffLV& level = *staff.FindLevelConfig(number);
            faults.Expect(level.SkillDuration <= kLongestSkill, row, "a skill lasts at most {0} s",
                          kLongestSkill);
            faults.Expect(level.SkillCD >= 1, row, "SkillCD must be at least 1");
            faults.Expect(!level.SkillValue1.empty() && !level.SkillValue2.empty(), row,
                          "the staff card shows both skill values");
            faults.Expect(level.LevelUpCD > 0 || !hadCooldown, row,
                          "a LevelUpCD of 0 would repeat the one before");
            hadCooldown |= level.LevelUpCD > 0;
        }
    }
}

void CheckStreetAndComponents(TableFaults& faults) {
    const auto& fronts = GameDataManager::HallOutsideCfgs().DesList();
    faults.Expect(CountsUpFrom(1, fronts, &HallOutsideCfg::Level), {"HallOutsideCfgs"},
                  "levels must count up from 1");
    for (const HallOutsideCfg& front : fronts)
        faults.Expect(front.OutSideFlyerRecoverCycleSecond >= 1, {"HallOutsideCfgs", front.ID},
                      "the flyer cycle must be at least 1 s");

    using enum PCComponentTypeEnum;
    const PcComponentCfgs& components = GameDataManager::PcComponentCfgs();
    // Levels start again at 1 within each of these types, so the rows are fetched by type before
    // they are counted.
    for (const auto type : {CPU, GPU, Memory, Disk})
        faults.Expect(CountsUpFrom(1, components.Find(type), &PcComponentCfg::Level), {"PcComponentCfgs"},
                      "the {0} levels must count up from 1", type);
    // One set for the whole table, so a CPU and a GPU may not share a picture either.
    std::set<std::string> icons;
    for (const PcComponentCfg& model : components.DesList()) {
        const TableFaults::Row row{"PcComponentCfgs", model.ID};
        faults.Expect(model.ScoreRange.size() == 1, row,
                      "with a range, the score would change at every look");
        // Models are told apart on the upgrade screen by their pictures.
        faults.Expect(icons.insert(model.IconResName).second, row,
                      "it shares the icon \"{0}\" with a model before it", model.IconResName);
        ExpectHallConditions(faults, row, model.Unlocks);
    }
}

} // namespace

void CheckHallRows(TableFaults& faults) {
    CheckSettings(faults);
    CheckBag(faults);
    CheckDecorations(faults);
    CheckGames(faults);
    CheckCustomers(faults);
    CheckSpecialCustomers(faults);
    CheckStaff(faults);
    CheckStreetAndComponents(faults);
}

} // namespace quorin
