/*
 * Takes a duel through its phases without a screen. Managers are selected, PreparePK accepts a
 * full line-up and Prepared leads to the first round; each round then needs a chosen slot, StartPK
 * and RoundShown, with TitleShown before the next, until Finish closes the result. A step refused
 * for lack of a manager answers with a message, and a repeated signal answers false. Fighters are
 * shared pointers, so the marks a duel sets can be read from the test's own list. The last two
 * tests check how the view model is filled.
 */
#include "subbranch/rivals/SubbranchPKDuel.h"
#include "engine/base/App.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rules/ChainStoreFixture.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Phase = SubbranchPKDuel::Phase;

class SubbranchPKDuelTest : public ChainStoreTest {
protected:
    SubbranchPKDuelTest() { App::Provide<ShopManagerShards>(std::make_shared<SubbranchShopManagerShards>()); }

    /// A duel of these round types against rivals who all have `rival` in every attribute.
    static SubbranchPKDuel Duel(std::vector<std::string> types, int rival) {
        SubbranchPKViewModel model;
        model.branchPkCfg.RoundsType = types;
        // One rival is made per round. With all three attributes equal, the outcome does not
        // depend on the round's type, not even for type 4, which picks its attribute at random.
        for (std::size_t i = 0; i < types.size(); ++i)
            model.enemyShopMemberList.push_back(std::make_shared<PKShopMemberInfo>(
                PKShopMemberInfo{.Business = rival, .Negotiate = rival, .Management = rival}));
        return SubbranchPKDuel(std::move(model));
    }
    static std::vector<PKFighter> Fighters(int count, int strength) {
        std::vector<PKFighter> list;
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_shared<PKShopMemberInfo>(PKShopMemberInfo{.ID = "m" + std::to_string(i),
                                                                               .Business = strength,
                                                                               .Negotiate = strength,
                                                                               .Management = strength}));
        return list;
    }
    /// Fights every round, with both the clip's event and its deadline arriving.
    static void FightOut(SubbranchPKDuel& duel) {
        // The longest duel here has five rounds. Ten passes are thus more than enough, and a duel
        // that gets stuck fails the caller's check on the phase instead of looping forever.
        for (int guard = 0; guard < 10 && duel.CurrentPhase() != Phase::Result; ++guard) {
            // The index is kept from before the fight, because the duel may have moved on by the
            // time the late signal arrives with the old number.
            const int round = duel.RoundIndex();
            // This matters for the first round only; later passes call it again without disturbing
            // the duel.
            duel.Prepared();
            // Slot and round share a number, so no manager is sent out twice.
            duel.ChooseSlot(round);
            ASSERT_FALSE(duel.StartPK().has_value());
            EXPECT_TRUE(duel.RoundShown(round));
            EXPECT_FALSE(duel.RoundShown(round)) << "a late deadline does nothing more";
            if (duel.CurrentPhase() == Phase::BetweenRounds) {
                EXPECT_TRUE(duel.TitleShown(duel.RoundIndex()));
                EXPECT_FALSE(duel.TitleShown(duel.RoundIndex()));
            }
        }
    }
};

TEST_F(SubbranchPKDuelTest, DuelsOfOneAndFiveRoundsAreWonAndLostByTheirAttributes) {
    struct Case {
        std::vector<std::string> types;
        int mine;
        int rival;
        bool win;
        int played;
    };
    // In the five-round cases every round goes the same way, so the third result makes it 3:0 or
    // 0:3. That is more than half of five, and the last two rounds are never played.
    const Case cases[] = {
        {{"1"}, 10, 5, true, 1},
        {{"1"}, 5, 5, false, 1}, // a tie goes to the rival
        {{"1", "2", "3", "4", "1"}, 10, 5, true, 3},
        {{"1", "2", "3", "4", "1"}, 4, 5, false, 3},
    };
    for (const Case& c : cases) {
        SubbranchPKDuel duel = Duel(c.types, c.rival);
        for (const PKFighter& fighter : Fighters(static_cast<int>(c.types.size()), c.mine))
            EXPECT_FALSE(duel.Select(fighter).has_value());
        ASSERT_FALSE(duel.PreparePK().has_value());
        FightOut(duel);
        EXPECT_EQ(duel.CurrentPhase(), Phase::Result);
        EXPECT_EQ(duel.IsWin(), c.win);
        EXPECT_EQ(std::ssize(duel.Results()), c.played);
        int heard = -1;
        int calls = 0;
        duel.SetEndCall(Callback<PKResultClickBtn>::Unowned([&heard, &calls](PKResultClickBtn button) {
            heard = static_cast<int>(button);
            ++calls;
        }));
        duel.Finish(c.win ? PKResultClickBtn::Succ : PKResultClickBtn::FailGo2);
        // The second call names another button, so the count and the value heard both show that
        // only the first one got through.
        duel.Finish(PKResultClickBtn::Fail);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(heard, static_cast<int>(c.win ? PKResultClickBtn::Succ : PKResultClickBtn::FailGo2));
        EXPECT_EQ(duel.CurrentPhase(), Phase::Closed);
    }
}

TEST_F(SubbranchPKDuelTest, TheLineUpHoldsOneManagerPerRoundAndEachFightsOnce) {
    SubbranchPKDuel duel = Duel({"1", "2", "3"}, 1);
    const std::vector<PKFighter> mine = Fighters(4, 9);
    EXPECT_EQ(duel.PreparePK(), "Your line-up is not full yet");
    for (int i = 0; i < 3; ++i)
        duel.Select(mine[static_cast<std::size_t>(i)]);
    // Three rounds give three places. The fourth manager is turned away with a message and must
    // not be left marked as selected.
    EXPECT_EQ(duel.Select(mine[3]), "Your line-up is full");
    EXPECT_FALSE(mine[3]->isSlect);
    // Taking one manager out frees a place, so the fourth now fits and the line-up is full again.
    duel.UnSelect(mine[0]);
    EXPECT_FALSE(mine[0]->isSlect);
    duel.Select(mine[3]);
    ASSERT_FALSE(duel.PreparePK().has_value());
    duel.Prepared();
    // A full line-up is not enough to start a round: a slot has to be chosen for it first.
    EXPECT_EQ(duel.StartPK(), "Pick a manager for this round");
    duel.ChooseSlot(0);
    duel.StartPK();
    EXPECT_TRUE(duel.IsUsed(0));
    duel.RoundShown(0);
    // The title belongs to the coming round, so after round 0 has been shown its index is 1.
    duel.TitleShown(1);
    duel.ChooseSlot(0);
    EXPECT_FALSE(duel.Chosen().has_value()) << "a used manager cannot fight again";
    // Automatic choice takes the first free slot at once and for every later round.
    duel.SkipSelectShopManager();
    EXPECT_EQ(duel.CurrentPhase(), Phase::Fighting);
    // Slot 0 fought in the first round, so slot 1 is the first free one.
    EXPECT_TRUE(duel.IsUsed(1));
    duel.RoundShown(1);
    EXPECT_EQ(duel.CurrentPhase(), Phase::Result) << "2:0 of three ends the duel";
    EXPECT_TRUE(duel.IsWin());
}

TEST_F(SubbranchPKDuelTest, ThePlayersManagersKeepTheirMarksAcrossSorts) {
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3001", 1)});
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3002", 1)});
    SubbranchFactory{}.AddAndShowGetItem({DefaultGoods("itemShopMgr3003", 1)});
    SubbranchPKViewModel model;
    model.RefreshModels(kChengDu, 0);
    ASSERT_EQ(model.enemyShopMemberList.size(), 1u);
    EXPECT_EQ(model.enemyShopMemberList[0]->Business, 7);
    const auto rows = model.GetUnLockShopMember(1);
    // Three managers in rows of two make two rows, and the second half of the last row is null.
    // The loop below therefore tests each pointer before using it.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].m_model2, nullptr);
    EXPECT_GE(rows[0].m_model1->Business, rows[0].m_model2->Business);
    rows[0].m_model1->isSlect = true;
    // Sorting by another attribute may move the manager to another row, so he is recognised by his
    // ID and not by his place.
    const std::string marked = rows[0].m_model1->ID;
    for (const auto& row : model.GetUnLockShopMember(2))
        for (const PKFighter& fighter : {row.m_model1, row.m_model2})
            if (fighter)
                EXPECT_EQ(fighter->isSlect, fighter->ID == marked);
}

TEST_F(SubbranchPKDuelTest, AShardDuelFightsTheLastBoughtStoresLineUpShiftedButNeverBelowOne) {
    City().beatEnemys.push_back({.State = EnemyStoreState::Buy, .hasBuy = true});
    City().beatEnemys.push_back({.State = EnemyStoreState::Buy, .hasBuy = true});
    SubbranchPKViewModel model;
    model.city = kChengDu;
    // The configuration passed in is not used: two stores are bought, so the line-up comes from
    // the second store's duel.
    model.RefreshModels("City_ShardStore", BranchPKCfg{.ID = "ignored"}, {"9"}, {});
    EXPECT_TRUE(model.isDebris);
    EXPECT_EQ(model.branchPkCfg.ID, "duel_ChengDu_2");
    ASSERT_EQ(model.enemyShopMemberList.size(), 2u);
    // One entry: every attribute is lowered by exactly one.
    EXPECT_EQ(model.enemyShopMemberList[0]->Business, 10);
    // Lowered by one, the configured 11 and 8 become 10 and 7.
    EXPECT_EQ(model.enemyShopMemberList[0]->Negotiate, 7);
}

} // namespace
} // namespace quorin
