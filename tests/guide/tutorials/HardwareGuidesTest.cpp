/*
 * Plays the hardware tutorials by script and checks when the second becomes due, where the dig's
 * hint stands and how a refused purchase ends. The table test calls the due condition directly,
 * after writing the CPU level and the unlock flag into the save record. The other tests share a
 * ladder of steps: ReachTheSecondCPU first runs ReachTheUpgrades and then plays on, so a change to
 * the earlier script shifts the starting point of the later tests too. The hint is measured by a
 * component that gathers totals while the script runs, and the test body reads them afterwards.
 */
#include "guide/tutorials/HardwareGuides.h"
#include "core/events/EventArgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideTextTips.h"
#include "playtest/Follower.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"
#include "screens/hardware/Pop_PCLevelUp.h"
#include "support/GameTest.h"
#include "support/SavedGameTest.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {
namespace {

using HardwareGuidesTest = SavedGameTest;

TEST_F(HardwareGuidesTest, TheSecondCPUIsIntroducedOnlyWhenItCanBeBought) {
    const struct {
        std::string_view goods;
        std::int64_t count;
        int cpuLevel;
        bool isUnlocked, isDue;
    } cases[] = {
        {"goods_chip", 9, 1, true, false},   {"goods_chip", 10, 1, true, true},
        {"goods_chip", 12, 1, true, true},   {"goods_chip", 10, 2, true, false},
        {"goods_chip", 10, 1, false, false}, {"goods_vip", 10, 1, true, false},
    };
    for (const auto& [goods, count, cpuLevel, isUnlocked, isDue] : cases) {
        // The record is shared by all rows, so both fields are written each time; otherwise the
        // level 2 of the fourth row would still hold in the fifth.
        PcComponentUserData& parts = GameDataManager::PcComponentUserData();
        parts.Find(PCComponentTypeEnum::CPU)->Level = cpuLevel;
        parts.isFuncUnlock = isUnlocked;
        // The event reports a gain of one piece. The row with 12 passes 11 and then 12 and is
        // still due, so the tutorial does not depend on catching the very step from 9 to 10.
        EXPECT_EQ(CGuide_Hardware2::IsDue({std::string(goods), count - 1, count}), isDue)
            << goods << " " << count << ", CPU " << cpuLevel << (isUnlocked ? "" : ", locked");
    }
}

} // namespace
} // namespace quorin

namespace quorin {
namespace {

constexpr double kMovePatience = 120;

/// A new player who has come as far as the upgrades, and then as far as ten chips.
class HardwareTutorialTest : public GameTest {
protected:
    HardwareTutorialTest() { Options().game.settings.Set("language", "en"); }

    /// As far as the upgrades' tutorial.
    void ReachTheUpgrades() {
        // The gifts come to 95 goods_vip, but in three portions with play between them, so that
        // what each one sets off is dismissed before the next.
        Play(R"(newcomer
                follow
                give goods_vip 30
                wait 2
                dismiss
                follow 120
                give goods_vip 15
                wait 2
                dismiss
                follow 120
                wait 1
                dismiss
                wait 1
                tap Btn_BackInside
                wait 3
                dismiss
                give goods_vip 50
                wait 2
                dismiss)");
    }

    void ReachTheSecondCPU() {
        ReachTheUpgrades();
        Play(R"(follow 120
                until GameView_HardwareGame 10
                wait 2.5
                dig miss 15
                gone GameView_HardwareGame 20
                give goods_chip 10
                wait 2
                dismiss
                wait 2
                dismiss)");
        ASSERT_TRUE(GuideManager::Instance().HasGuide(GuideGroupType::Hardware));
    }
};

/// Notes, on the frames on which the tutorial's tip reads the dig's hint, how far it stands off the dig's
/// button, and whether it covers it.
class DigHintWatch : public Component {
public:
    std::string hint;
    int frames = 0;
    float farthest = 0;
    float buttonHeight = 0;
    bool covers = false;

private:
    void OnPostRender() override {
        const Ref<GuideTextTips> tips = GuideManager::Instance().GetTextTips();
        const auto upgrades = PopManager::Instance().GetActive<Pop_PCLevelUp>(PopName::Pop_PCLevelUp);
        if (!tips || !tips->GetNode().IsActiveInTree() || !upgrades || !Sight::ShowsText(hint))
            return;
        ++frames;
        const Rect button = upgrades->_hardwareButtonEntry()->GetNode().GetWorldRect();
        const Rect tip = tips->GetNode().GetWorldRect();
        covers = covers || tip.Overlaps(button);
        // At most one of the two differences is positive: the gap below the button or the gap
        // above it. With a button from 2 to 3 and a tip from 4 to 5 they are -3 and 1, so the gap
        // is 1. Overlapping heights add nothing, and sideways distance is not counted.
        farthest = std::max(farthest, std::max(button.min.y - tip.max.y, tip.min.y - button.max.y));
        buttonHeight = button.Size().y;
    }
};

class DigHintTest : public HardwareTutorialTest, public testing::WithParamInterface<LanguageCode> {
protected:
    // The base constructor has already set "en"; this one runs after it and replaces that with the
    // language under test.
    DigHintTest() { Options().game.settings.Set("language", GetParam().code); }
};

// "Start digging" stood over the memory card, two hands' length above the dig's button at the panel's foot,
// while the room below the button was free.
TEST_P(DigHintTest, TheDigsHintStandsNextToItsButtonInEveryLanguage) {
    ReachTheUpgrades();
    // The watch has to be in place before the script goes on, because the hint shows up during the
    // follow and only rendered frames are counted.
    DigHintWatch& watch = Until("CenterMessage").Add<DigHintWatch>();
    watch.hint = ToLanguage("Guide_1204_Hint1");
    Play("follow 120");
    // Without a counted frame, covers would keep its initial false and that check would pass on no
    // evidence.
    ASSERT_GT(watch.frames, 0) << "the dig's hint never came";
    EXPECT_FALSE(watch.covers);
    EXPECT_LT(watch.farthest, watch.buttonHeight / 2)
        << "the hint stands " << watch.farthest << " off a button " << watch.buttonHeight << " tall";
}

INSTANTIATE_TEST_SUITE_P(Languages, DigHintTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return EnumName(language.param.language); });

TEST_F(HardwareTutorialTest, ARefusedPurchaseEndsTheSecondTutorial) {
    ReachTheSecondCPU();
    Follower player(*this);
    while (!StackPopManager::Instance().GetInstance<StackPopBase>(StackPopEnum::StackPop_PcComponentInfo))
        ASSERT_TRUE(player.MakeMove(kMovePatience));
    // The chips go elsewhere before the player taps the purchase.
    GoodsBagUtility::Chip().Set(9, MathOperator::SetValue);
    for (int tap = 0; tap < 5 && GuideManager::Instance().IsGuiding(); ++tap)
        player.MakeMove(kMovePatience);
    Wait(1);
    EXPECT_FALSE(GuideManager::Instance().IsGuiding());
    // The tutorial counts as had although the CPU stays at level 1, so a refusal does not leave
    // the player held in it.
    EXPECT_TRUE(GuideManager::Instance().HasGuide(GuideGroupType::Hardware2));
    EXPECT_EQ(GameDataManager::PcComponentUserData().Find(PCComponentTypeEnum::CPU)->Level, 1);
    EXPECT_TRUE(
        StackPopManager::Instance().GetInstance<StackPopBase>(StackPopEnum::StackPop_PcComponentInfo));
}

} // namespace
} // namespace quorin
