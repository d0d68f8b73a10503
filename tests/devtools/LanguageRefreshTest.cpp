#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "minigames/vip/Pop_VipRoomRanking.h"
#include "support/GameTest.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"

namespace quorin {
namespace {

class LanguageRefreshTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("enter");
    }
    std::string Words(std::string_view label) { return Until(label).Get<Text>()->GetShownText(); }
};

// A label that code fills from a text id keeps the id, so it follows every change of language, also one
// made while its screen stays open.
TEST_F(LanguageRefreshTest, LabelsFilledByCodeFollowTheLanguageThereAndBack) {
    GameViewManager::Instance().GetOrLoad(GameViewName::GameView_Outside)->Open(GameViewName::GameView_Main);
    Wait(1);
    const std::string_view flyers = "Btn_AddFlyers/Reward/Label";
    LanguageManager& language = LanguageManager::Instance();
    for (const MultiLanguageType chosen : {MultiLanguageType::English, MultiLanguageType::Chinese,
                                           MultiLanguageType::English, MultiLanguageType::Chinese}) {
        language.ChangeLanguage(chosen);
        Step();
        EXPECT_EQ(Words(flyers), ToLanguage("UI_GameView_Outside_AddFlyers")) << EnumName(chosen);
    }
    EXPECT_EQ(Words(flyers), "加印传单");
}

// The arcade's ranking fills its heading when it opens; a change of language made over it reaches it too.
TEST_F(LanguageRefreshTest, AnOpenPopupsHeadingFilledOnOpeningFollowsTheLanguage) {
    Pop_VipRoomRanking::Open();
    Until("Pop_VipRoomRanking");
    Wait(0.5);
    const std::string_view heading = "Pop_VipRoomRanking/Ribbon/Title";
    LanguageManager& language = LanguageManager::Instance();
    language.ChangeLanguage(MultiLanguageType::English);
    Step();
    EXPECT_EQ(Words(heading), "Today's Best");
    language.ChangeLanguage(MultiLanguageType::Chinese);
    Step();
    EXPECT_EQ(Words(heading), "今日排行");
}

} // namespace
} // namespace quorin
