/*
 * Asks every lookup of cities, floors and rival stores for something that does not exist, and
 * checks both the null result and what is logged. The configuration table is first cut down so
 * that each gap is known: WuHan has no row, XiAn has a row but no floors and is locked, and
 * ChengDu is open. Each row of the case table is then run against an emptied log, so a line
 * belongs to the lookup that caused it. The counts at the end cover the same gaps for functions
 * that return numbers.
 */
#include "config/subbranch/SubbranchCfgs.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

class SubbranchLookupsTest : public ChainStoreTest {};

// Every lookup of a city, a floor or a rival store over what is not there: none, and a log line only where
// the table itself is at fault or the caller asked for a negative index.
TEST_F(SubbranchLookupsTest, WhatIsNotThereIsNoneAndOnlyAFaultOfTheTableIsLogged) {
    using enum SubbranchCityOrderInMapEnum;
    // Two cities only, and XiAn without floors.
    std::vector<SubbranchCfg> rows = GameDataManager::SubbranchCfgs().DesList();
    // Keeps ChengDu and XiAn, which puts WuHan just past the end.
    rows.resize(2);
    rows[1].FlagshipCfgs.clear();
    rows[1].StorefrontLvCfgs.clear();
    App::Get<SubbranchCfgs>().Init(rows);
    // Taken from the table itself, so the "past the end" cases stay one step beyond it if the
    // configuration grows.
    const int floors = std::ssize(rows[0].FlagshipCfgs);
    const int rivals = std::ssize(rows[0].EnemyCfgs);
    ASSERT_GT(floors, 0);
    ASSERT_GT(rivals, 0);
    // Several cases rely on XiAn having a row but no saved record; were it open, they would test
    // something else.
    ASSERT_EQ(Subbranch::GetCityUserData(XiAn), nullptr) << "XiAn is locked";

    struct Case {
        const char* what;
        // The lookups return pointers to different types. All of them convert to const void*, so
        // one table can hold them and one comparison with null serves every row.
        std::function<const void*()> lookup;
        const char* log; ///< The line it must log once, or null for none.
    };
    const std::vector<Case> cases{
        {"a city past the table", [] { return Subbranch::GetCityConfig(WuHan); }, "GetCity Fail"},
        {"an id that is not there", [] { return Subbranch::GetCityConfigByID("nowhere"); }, nullptr},
        {"a floor of a city without floors", [] { return Subbranch::GetCityStorefrontConfig(XiAn, 0); },
         "GetCityStorefrontConfig XiAn 0 Fail"},
        {"a floor index past the end",
         [floors] { return Subbranch::GetCityStorefrontConfig(ChengDu, floors); },
         "GetCityStorefrontConfig ChengDu"},
        {"a negative floor", [] { return Subbranch::GetCityStorefrontConfig(ChengDu, -1); },
         "GetCityStorefrontConfig ChengDu -1 Fail"},
        {"a floor's gate in a city without floors",
         [] { return Subbranch::GetLevelUpLimitConfig(XiAn, 0, 1); }, nullptr},
        {"a floor's gate past the end",
         [floors] { return Subbranch::GetLevelUpLimitConfig(ChengDu, floors, 1); }, nullptr},
        {"a floor's gate in a city past the table",
         [] { return Subbranch::GetLevelUpLimitConfig(WuHan, 0, 1); }, "GetCity Fail"},
        {"a locked city's record", [] { return Subbranch::GetCityUserData(XiAn); }, nullptr},
        {"a floor record past the saved list",
         [floors] { return Subbranch::GetCityStorefrontUserData(ChengDu, floors); }, nullptr},
        {"a negative floor record", [] { return Subbranch::GetCityStorefrontUserData(ChengDu, -1); },
         "GetCityUserData index<0"},
        {"a floor record of a locked city", [] { return Subbranch::GetCityStorefrontUserData(XiAn, 0); },
         nullptr},
        {"the award of a floor never unlocked",
         [floors] { return Subbranch::GetStoreFrontAwardUserData(ChengDu, floors - 1); }, nullptr},
        {"the award of a locked city's floor", [] { return Subbranch::GetStoreFrontAwardUserData(XiAn, 0); },
         nullptr},
        {"a rival store past the end",
         [rivals] { return GameDataManager::SubbranchCfgs().GetEnemyStore(ChengDu, rivals); },
         "GetEnemyStore city=ChengDu"},
        {"a rival store of a city past the table",
         [] { return GameDataManager::SubbranchCfgs().GetEnemyStore(WuHan, 0); }, "GetCity Fail"},
        {"a rival store's record in a locked city",
         [] { return GameDataManager::SubbranchUserData().GetEnemyStoreUserData(XiAn, 0); },
         " Null Result GetEnemyStoreUserData at "},
        {"a rival store's record past the saved list",
         [rivals] { return GameDataManager::SubbranchUserData().GetEnemyStoreUserData(ChengDu, rivals); },
         nullptr},
        {"a negative rival store's record",
         [] { return GameDataManager::SubbranchUserData().GetEnemyStoreUserData(ChengDu, -1); },
         "GetEnemyStoreUserData -1<0"},
    };
    // Empty text matches every line, so this discards what the setup logged.
    m_Log->Take("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lookup(), nullptr);
        if (c.log)
            EXPECT_EQ(m_Log->Take(c.log), 1);
        // The expected line has been taken out, so whatever remains is unexpected; for a row with
        // null as its log, that is any line at all.
        for (const auto& line : m_Log->Lines())
            ADD_FAILURE() << "logged: " << line.text;
        // Empties the log even after a failure, so that one bad row does not make the next fail
        // too.
        m_Log->Take("");
    }

    // The configured number does not depend on the city being unlocked, unlike the number bought.
    EXPECT_EQ(Subbranch::GetEnemyStoreConfigCount(XiAn), std::ssize(rows[1].EnemyCfgs));
    EXPECT_EQ(Subbranch::GetEnemyStoreHasBuyCount(XiAn), 0) << "a locked city has bought nothing";
    // Minus one tells a city without a row from a city that has no rivals, which would give 0.
    EXPECT_EQ(Subbranch::GetEnemyStoreConfigCount(WuHan), -1);
    EXPECT_EQ(Subbranch::GetEnemyStoreHasBuyCount(WuHan), 0);
    // Two lines, one from each of the two WuHan calls above.
    EXPECT_EQ(m_Log->Take("GetEnemyStore city=WuHan config.EnemyCfgs.Length=Null"), 2);
    m_Log->Take("GetCity Fail");
}

} // namespace
} // namespace quorin
