#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/lifecycle/GameLifecycle.h"
#include "economy/goods/GoodsBagUtility.h"
#include "guide/manager/GuideManager.h"
#include "playtest/EnterGame.h"
#include "playtest/Follower.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "support/GameTest.h"
#include "support/Languages.h"

#include <cstdlib>
#include <ranges>

namespace quorin {
namespace {

constexpr double kPatience = 300;

class FirstHallTutorialTest : public GameTest {
protected:
    static void ExpectFinished() {
        EXPECT_TRUE(GuideManager::Instance().HasGuide(GuideGroupType::FirstHall));
        EXPECT_TRUE(GameDataManager::HallDecorationUserData().IsUsed("Dec_Desk1_1001"));
        EXPECT_TRUE(GameDataManager::HallDecorationUserData().IsUsed("Dec_PC1_1001"));
        EXPECT_TRUE(GameLifecycle::HasEnteredHall());
    }
};

/// The long run takes every number up to `last`, and the usual one a sample.
std::vector<int> NumbersUpTo(int last, std::vector<int> sample) {
    if (!std::getenv("QUORIN_LONG_TESTS"))
        return sample;
    const auto all = std::views::iota(1, last + 1);
    return {all.begin(), all.end()};
}

class FirstHallSeedTest : public FirstHallTutorialTest, public testing::WithParamInterface<int> {
protected:
    FirstHallSeedTest() { Options().game.app.seed = GetParam(); }
};

TEST_P(FirstHallSeedTest, ANewPlayerGetsThrough) {
    Follower(*this).Follow(kPatience);
    ExpectFinished();
    Until("Pop_TutorialMission");
}

// Passers-by, customers and their wishes come otherwise with every seed.
INSTANTIATE_TEST_SUITE_P(Seeds, FirstHallSeedTest, testing::Range(1, 21), testing::PrintToStringParamName());

class FirstHallLanguageTest : public FirstHallTutorialTest, public testing::WithParamInterface<LanguageCode> {
protected:
    FirstHallLanguageTest() { Options().game.settings.Set("language", GetParam().code); }
};

// Every language has its own words, and so its own widths, line breaks and pages of Pixie's speech.
TEST_P(FirstHallLanguageTest, ANewPlayerGetsThroughInEachLanguage) {
    // Pixie cannot speak a page that has no words yet.
    if (!IsRequiredLanguage(GetParam().code))
        GTEST_SKIP() << EnumName(GetParam().language) << " is still being translated";
    Follower(*this).Follow(kPatience);
    ExpectFinished();
    Until("Pop_TutorialMission");
    EXPECT_EQ(LanguageManager::Instance().Language, GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstHallLanguageTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return EnumName(language.param.language); });

class FirstHallQuitTest : public FirstHallTutorialTest, public testing::WithParamInterface<int> {};

TEST_P(FirstHallQuitTest, QuittingAfterSomeTapsLosesNothing) {
    EnterGameAsNewcomer(*this);
    Follower player(*this);
    for (int tap = 0; tap < GetParam(); ++tap)
        player.MakeMove(kPatience);
    Away(1);
    player.Follow(kPatience);
    ExpectFinished();
}

// The sample: with a desk but no PC, with coins on the floor, and in the street.
INSTANTIATE_TEST_SUITE_P(Taps, FirstHallQuitTest, testing::ValuesIn(NumbersUpTo(36, {8, 19, 26})),
                         testing::PrintToStringParamName());

TEST_F(FirstHallTutorialTest, IsSkippedForACafeThatHasMembers) {
    LoadGame();
    Play("give goods_vip 11\n away 1\n newcomer\n until Pop_SetName");
    EXPECT_TRUE(GuideManager::Instance().HasGuide(GuideGroupType::FirstHall));
}

} // namespace
} // namespace quorin
