#include "esports/moba/widgets/MOBADialogueBox.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"
#include "ui/root/UIManager.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using MOBADialogueBoxTest = GameTest;

TEST_F(MOBADialogueBoxTest, KeepsItsLinesWithoutTheirBreaksAndRefusesEmptyOnes) {
    Play("load");
    Node& box = App::Get<Assets>().GetTemplate("MOBACommentary").Instantiate();
    const Ref<MOBADialogueBox> commentary = box.Get<MOBADialogueBox>();
    const Ref<Text> shown = box.FindDescendant("Lines/Content/Text")->Get<Text>();
    struct Case {
        std::string line;
        std::size_t kept;
        std::string text;
    };
    // The newest line keeps the box's ink; older ones step back in walnut.
    const std::string older = std::string(MOBADialogueBox::kOlderLine) + "First blood!</color>";
    for (const Case& c :
         {Case{"First blood!\r\n", 1, "First blood!"},
          Case{"\nA clean trade.", 2, older + "\nA clean trade."}, Case{"", 2, older + "\nA clean trade."}}) {
        commentary->AddText(c.line);
        EXPECT_EQ(commentary->History().size(), c.kept) << c.line;
        EXPECT_EQ(shown->GetText(), c.text);
    }
    EXPECT_EQ(m_Log->Count("尝试添加空文本"), 1);
    commentary->ClearTexts();
    EXPECT_TRUE(commentary->History().empty());
    box.Destroy();
}

// Once the lines outgrow the box, a thumb on the right shows where the reader is: at the bottom while he
// follows the match, at the top once he has scrolled back to its start.
TEST_F(MOBADialogueBoxTest, AThumbShowsWhereTheReaderIsOnceTheLinesOutgrowTheBox) {
    Play("load");
    Node& box = App::Get<Assets>()
                    .GetTemplate("MOBACommentary")
                    .Instantiate(Ref<Node>(&UIManager::Instance().GetWindowParent()));
    const Ref<MOBADialogueBox> commentary = box.Get<MOBADialogueBox>();
    Node& bar = *box.FindDescendant("Bar");
    Node& thumb = *box.FindDescendant("Bar/Thumb");
    commentary->AddText("First blood!");
    Wait(0.2);
    EXPECT_FALSE(bar.IsActiveInTree());
    for (int line = 1; line <= 12; ++line)
        commentary->AddText("Line " + std::to_string(line));
    Wait(0.2);
    ASSERT_TRUE(bar.IsActiveInTree());
    const float room = bar.GetSize().y - thumb.GetSize().y;
    EXPECT_GT(room, 0);
    EXPECT_NEAR(thumb.GetAnchoredPosition().y, -room, 0.5f);
    box.FindDescendant("Lines")->Get<ScrollView>()->JumpTo(0);
    Wait(0.2);
    EXPECT_NEAR(thumb.GetAnchoredPosition().y, 0, 0.5f);
    box.Destroy();
}

} // namespace
} // namespace quorin
