#include "core/language/LanguageCodes.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/AnimCharacterTips.h"
#include "guide/tips/GuideHandTips.h"
#include "guide/tips/GuideTextTips.h"
#include "playtest/Follower.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "support/Languages.h"
#include "ui/widgets/text/DialogueBox.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

/// Notes each frame on which the notice in the middle of the screen lies over the guide's speech box or
/// tip, or over her hand and the button it taps: a square about the tap point, as large as a small button.
class NoticeWatch : public Component {
public:
    int shownFrames = 0;
    std::string covered;

private:
    void OnPostRender() override {
        constexpr float kButton = 0.8f;
        const std::vector<Ref<Node>> notices = Sight::FindShown("CenterMessage/Box");
        const GuideManager& guide = GuideManager::Instance();
        if (notices.empty() || !guide.IsGuiding())
            return;
        ++shownFrames;
        const Rect notice = notices.front()->GetWorldRect();
        const auto note = [&](const char* what, const Rect& area) {
            if (covered.empty() && notice.Overlaps(area))
                covered = what;
        };
        if (const Ref<AnimCharacterTips> pixie = guide.GetCharacterTips(); pixie && pixie->IsSpeaking())
            note("the speech box", pixie->GetDialogueBox()->GetNode().GetWorldRect());
        if (const Ref<GuideTextTips> tip = guide.GetTextTips(); tip && tip->GetNode().IsActiveInTree())
            note("the tip", tip->GetNode().GetWorldRect());
        const Ref<GuideHandTips> hand = guide.GetHandTips();
        if (const std::optional<Vec2> point = hand ? hand->GetTapPoint() : std::nullopt) {
            const Node& layer = hand->GetNode();
            note("the hand",
                 layer.GetWorld().Apply(GuideHandTips::FootprintAt(layer.ToLocal(*point), layer.GetRect())));
            note("the button that the hand taps", Rect::FromCenter(*point, Vec2(kButton)));
        }
    }
};

class ESportsGuidesTest : public GameTest, public testing::WithParamInterface<LanguageCode> {
protected:
    ESportsGuidesTest() { Options().game.settings.Set("language", GetParam().code); }
};

// Once the "★ x40" that collecting the first training earns lay over Pixie's words about it.
TEST_P(ESportsGuidesTest, TheTrainingsRewardLeavesTheGuidesWordsAndHerHandClear) {
    if (!IsRequiredLanguage(GetParam().code))
        GTEST_SKIP() << EnumName(GetParam().language) << " is still being translated";
    Play("enter\ndismiss\nforget ESports\naway 0\nnewcomer\ndismiss\n"
         "give goods_vip 9000\ngive goods_gold 40000\nwait 1\ndrag 100 600 600 600\nwait 2\n"
         "tap Btn_UnlockESports\nwait 2");
    NoticeWatch& watch = Until("CenterMessage").Add<NoticeWatch>();
    Follower(*this).Follow(400);
    EXPECT_TRUE(GuideManager::Instance().HasGuide(GuideGroupType::ESports));
    EXPECT_GT(watch.shownFrames, 0) << "no notice came during the tutorial";
    EXPECT_EQ(watch.covered, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ESportsGuidesTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return EnumName(language.param.language); });

} // namespace
} // namespace quorin
