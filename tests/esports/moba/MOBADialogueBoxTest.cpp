#include "esports/moba/widgets/MOBADialogueBox.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/GameTest.h"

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
    for (const Case& c : {Case{"First blood!\r\n", 1, "First blood!"},
                          Case{"\nA clean trade.", 2, "First blood!\nA clean trade."},
                          Case{"", 2, "First blood!\nA clean trade."}}) {
        commentary->AddText(c.line);
        EXPECT_EQ(commentary->History().size(), c.kept) << c.line;
        EXPECT_EQ(shown->GetText(), c.text);
    }
    EXPECT_EQ(m_Log->Count("尝试添加空文本"), 1);
    commentary->ClearTexts();
    EXPECT_TRUE(commentary->History().empty());
    box.Destroy();
}

} // namespace
} // namespace quorin
