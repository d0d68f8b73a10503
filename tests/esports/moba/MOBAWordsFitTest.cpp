#include "config/moba/RivalTeamCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBALadderController.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin {
namespace {

/// The wing's words read whole at the size their screen gives them, in every language.
class MOBAWordsFitTest : public GameTest {
protected:
    /// Turns the language and lets the screens take their new words.
    void Speak(MultiLanguageType language) {
        LanguageManager::Instance().ChangeLanguage(language);
        Step();
    }

    /// Whether the label reads whole at its own size, shrinking not at all.
    static bool ReadsWholeAtItsSize(Text& label) {
        const float shrinksTo = label.GetFontSize();
        label.SetMinFontSize(shrinksTo);
        return !label.Overflows();
    }

    static std::vector<std::string> RivalNameIds() {
        std::vector<std::string> ids;
        for (const RivalTeamCfg& row : App::Get<RivalTeamCfgs>().DesList())
            ids.push_back(row.NameID);
        return ids;
    }
};

// A result's two buttons read at one size, won (the double claim beside the claim) and lost (another go
// beside leaving), in every language.
TEST_F(MOBAWordsFitTest, AResultsTwoButtonsReadAtOneSizeInEveryLanguage) {
    Play("enter\ndismiss");
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        if (won) {
            Play("open Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic win\nquicktime win\nquicktime "
                 "win\n"
                 "until Claim 120\nwait 1");
        } else {
            // A lost ladder match offers another go.
            MOBAController::Instance().OpenLadderView(
                std::make_shared<MOBALadderPersonModel>(false, "Champion", 1, 90000, 10, 10, 10, 10), 1, {});
            Play("tactic lose\nquicktime lose\nquicktime lose\nuntil Leave 120\nwait 1");
        }
        const Node& buttons = *Until("Window_MOBA")
                                   .FindDescendant(won ? "Result/Normal/Panel/Win/Buttons"
                                                       : "Result/Normal/Panel/Lose/Buttons");
        Text& advert =
            *buttons.FindDescendant(won ? "Double/Reward/Label" : "Retry/Reward/Label")->Get<Text>();
        Text& plain = *buttons.FindDescendant(won ? "Claim/Label" : "Leave/Label")->Get<Text>();
        for (const auto& [language, code] : kLanguageCodes) {
            Speak(language);
            EXPECT_EQ(advert.GetFontSize(), plain.GetFontSize()) << code;
            EXPECT_TRUE(ReadsWholeAtItsSize(advert)) << code << ": " << advert.GetShownText();
            EXPECT_TRUE(ReadsWholeAtItsSize(plain)) << code << ": " << plain.GetShownText();
        }
        Speak(shown);
        Play(won ? "tap Claim\ngone Window_MOBA 10\ndismiss" : "tap Leave\ngone Window_MOBA 10\ndismiss");
    }
}

// Every rival's name fits inside the tournament's versus box, clear of its edges, and on the match's plate,
// in every language.
TEST_F(MOBAWordsFitTest, EveryRivalsNameFitsItsBoxInEveryLanguage) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\nuntil Pop_ESportsInMatch\nwait 1");
    const Node& versus = *Until("Pop_ESportsInMatch").FindDescendant("Body/Versus");
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const auto& [language, code] : kLanguageCodes) {
        Speak(language);
        const std::vector<std::string> ours{"MOBA_Team_Pounce"};
        const std::vector<std::string> theirs = RivalNameIds();
        for (const char* side : {"Rival", "Team"}) {
            const bool isOurs = side == std::string_view("Team");
            Text& label = *versus.Find(side)->Get<Text>();
            const Rect box = versus.GetWorldRect();
            const Rect name = label.GetNode().GetWorldRect();
            EXPECT_EQ(box.Intersection(name), name) << code << ": " << side;
            for (const std::string& id : isOurs ? ours : theirs) {
                label.SetText(ToLanguage(id));
                EXPECT_TRUE(ReadsWholeAtItsSize(label)) << code << ": " << label.GetShownText();
            }
        }
    }
    Speak(shown);
    Play("tap Start\nuntil Window_MOBA\nwait 1");
    Text& plate = *Until("Window_MOBA").FindDescendant("RedPlate/Name")->Get<Text>();
    for (const auto& [language, code] : kLanguageCodes) {
        Speak(language);
        for (const std::string& id : RivalNameIds()) {
            plate.SetText(ToLanguage(id));
            Step();
            EXPECT_FALSE(plate.Overflows()) << code << ": " << plate.GetShownText();
        }
    }
    Speak(shown);
}

// The ladder's tabs leave a gap between their icon and their word, which reads at the tab's size.
TEST_F(MOBAWordsFitTest, TheLaddersTabsKeepTheirWordsClearOfTheirIconsInEveryLanguage) {
    constexpr float kGap = 8;
    Play("enter\ndismiss\nwon match_1001\nwon match_1002");
    MOBALadderController::Instance().OpenLadderSelectPop();
    const Node& tabs = *Until("Pop_MOBALadder").FindDescendant("Body/Tabs");
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const auto& [language, code] : kLanguageCodes) {
        Speak(language);
        for (const char* tab : {"Tag_Choose", "Tag_Top10", "Tag_Runes"}) {
            Text& label = *tabs.Find(tab)->Find("Label")->Get<Text>();
            const Rect icon = tabs.Find(tab)->Find("Icon")->GetWorldRect();
            const Rect room = label.GetNode().GetWorldRect();
            const float perPoint = room.Size().x / label.GetNode().GetRect().Size().x;
            // The word stands in the middle of its room, at its size when it fits whole.
            const float wordStarts = room.Center().x - label.GetPreferredWidth() * perPoint / 2;
            EXPECT_TRUE(ReadsWholeAtItsSize(label)) << code << ": " << label.GetShownText();
            EXPECT_GE((wordStarts - icon.max.x) / perPoint, kGap) << code << ": " << label.GetShownText();
        }
    }
    Speak(shown);
}

} // namespace
} // namespace quorin
