#include "config/people/StaffCfgs.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/models/StaffModel.h"
#include "save/records/people/StaffUserData.h"
#include "screens/staff/StackPop_StaffInfo.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace quorin {

namespace {

/// The staff page and each staff member's popup, in every state that a card can be in.
class StaffScreensTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    StaffScreensTest() { Options().game.settings.Set("language", GetParam()); }

    void SetUp() override {
        GameTest::SetUp();
        Play("enter");
        // Hired and waiting; at the top; found and for hire; the rest still hidden.
        GoodsBagUtility::VIP().Set(50, MathOperator::SetValue);
        ASSERT_TRUE(StaffModel::SetStaffLevelUp("staff_1001"));
        StaffUserDataArgs& cleaner = *StaffModel::FindStaffUserData("staff_1002");
        cleaner.IsPurchased = true;
        cleaner.Level = StaffModel::FindStaffConfig("staff_1002")->MaxLevel();
    }

    static void ExpectTextsFit(const Node& screen) {
        for (const Ref<Text>& label : screen.GetAllInChildren<Text>())
            EXPECT_FALSE(label->Overflows()) << label->GetNode().GetPath() << ": " << label->GetShownText();
    }
};

TEST_P(StaffScreensTest, EveryCardAndPageHasRoomForItsWords) {
    Play("tap Btn_Menu\ntap Tab_Staff\nwait 1");
    ExpectTextsFit(Until("StaffPage"));
    for (const char* id :
         {"staff_1001", "staff_1002", "staff_1003", "staff_1005", "staff_1006", "staff_1007"}) {
        SCOPED_TRACE(id);
        const Ref<StackPop_StaffInfo> page = StackPop_StaffInfo::Open(id);
        ASSERT_TRUE(page);
        Wait(0.5);
        ExpectTextsFit(page->GetNode());
        page->Close();
        Wait(0.3);
    }
}

/// Each card's note says where it stands: a hired one may be promoted, a found one is for hire, and one
/// still to be found is locked.
TEST_P(StaffScreensTest, ACardsNoteSaysWhetherItIsHiredForHireOrLocked) {
    // Enough members to find the repairman, too few for the waiter.
    GoodsBagUtility::VIP().Set(60, MathOperator::SetValue);
    Play("tap Btn_Menu\ntap Tab_Staff\nwait 1");
    struct Case {
        const char* id;
        const char* note;
    };
    for (const Case& c :
         {Case{"staff_1001", "UI_Staff_Canlevelup"}, Case{"staff_1006", "UI_Staff_Canlevelup_0"},
          Case{"staff_1003", "UI_Menu_Locked"}}) {
        const Ref<Text> note = Until(std::string(c.id) + "/Visible/Note").Get<Text>();
        ASSERT_TRUE(note) << c.id;
        EXPECT_EQ(note->GetTextId().name, c.note) << c.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StaffScreensTest, testing::Values("zh", "en"));

class StaffCardTest : public GameTest {};

TEST_F(StaffCardTest, AShiftLongerThanHisLevelAllowsIsCutBackAndKept) {
    constexpr const char* kAdmin = "staff_1001";
    Play("enter");
    ASSERT_TRUE(StaffModel::SetStaffLevelUp(kAdmin));
    const std::int64_t longest = StaffDataGroup(kAdmin).ConfigLv_->SkillDuration;
    const auto endOfShift = [] { return StaffModel::FindStaffUserData(kAdmin)->Skill.BenefitEndTimestamp; };
    Play("tap Btn_Menu\ntap Tab_Staff\nuntil staff_1001/Visible/HasBuy\nwait 2");

    // As a table that shortens the shift would leave him.
    StaffModel::FindStaffUserData(kAdmin)->Skill.BenefitEndTimestamp =
        *GameDataManager::GetServerTimeStamp() + 10 * longest;
    Wait(2);
    const std::int64_t cut = endOfShift();
    EXPECT_LE(cut, *GameDataManager::GetServerTimeStamp() + longest);

    Play("away 1\nenter");
    EXPECT_EQ(endOfShift(), cut);
}

} // namespace

} // namespace quorin
