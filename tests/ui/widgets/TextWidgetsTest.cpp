/*
 * Drives the text widgets as a player would see them: sets texts, taps, lets time pass and reads
 * back words, sizes and callbacks. Sizes are compared with others measured in the same test, not
 * with fixed numbers, so a change of font need not break them. Where a widget has state, as the
 * dialogue box and the popup ribbon do, the steps of a test build on each other and their order
 * matters.
 */
#include "engine/controls/TextField.h"
#include "engine/layout/Layout.h"
#include "engine/text/Markup.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/DialogueBox.h"
#include "ui/widgets/text/DoubleEffects.h"
#include "ui/widgets/text/InputFieldHelp.h"
#include "ui/widgets/text/LoopText.h"
#include "ui/widgets/text/TitleRibbon.h"

namespace quorin {

namespace {

using TextWidgetsTest = WidgetTest;
using Sentences = std::vector<std::string>;

TEST_F(TextWidgetsTest, AnIconIsOneLetterThatStaysWithItsAmount) {
    // The letter before the icon is run 0, so the picture is in run 1. Only a tag that ends in
    // "/>" is an icon: the icon leaves one U+FFFC in the plain text, while the unclosed tag stays
    // there as written.
    const StyledText parsed = ParseMarkup("a<sprite = Reward_panel/><Sprite=unclosed>");
    EXPECT_EQ(parsed.runs.at(1).picture, "Reward_panel");
    EXPECT_EQ(parsed.plain, "a\uFFFC<Sprite=unclosed>");

    // There is room for "Pay" and the coin, or for "120 now"; so only the coin going down makes three lines.
    Text& label = Make<Text>("InkImageText");
    label.SetText("Pay <Sprite=icon_coin/>");
    // The width is fixed while the text is still short, so the longer text set below has to wrap
    // within it.
    label.GetNode().SetSize({label.GetPreferredWidth() + 20, 30});
    const float oneLine = label.GetPreferredHeight();
    label.SetText("Pay <Sprite=icon_coin/> 120 now");
    EXPECT_GT(label.GetPreferredHeight(), 2.9f * oneLine);
}

TEST_F(TextWidgetsTest, TagsTakeNoRoomAndLinesEndOnlyWhereTheyShould) {
    Text& label = Make<Text>("InkImageText");
    label.GetNode().SetSize({400, 30});
    label.SetText("ab");
    const float width = label.GetPreferredWidth();
    std::map<int, float> heightOf;
    // Plain texts of one, two and three lines give the heights that the cases below are measured
    // against.
    for (const auto& [lines, plain] : {std::pair{1, "a"}, {2, "a\nb"}, {3, "a\nb\nc"}}) {
        label.SetText(plain);
        heightOf[lines] = label.GetPreferredHeight();
    }
    // A quarter of a line's step lets an icon differ a little in height, yet a text that is one
    // line off still fails.
    const float tolerance = (heightOf[2] - heightOf[1]) / 4;
    // Neither tag may change the width: one only colours, and closes in capitals, and the other
    // asks for the size that the label already has.
    for (const std::string& tagged :
         {std::string("<color=#f65a5f>a</COLOR>b"), Format("<Size={0}>ab</size>", label.GetFontSize())}) {
        label.SetText(tagged);
        EXPECT_EQ(label.GetPreferredWidth(), width) << tagged;
    }

    struct Case {
        const char* text;
        bool wrap;
        int minLines;
        int lines;
    };
    // An icon adds no line of its own, and an empty line between two others counts. The minimum
    // only raises the height: "ab" with a minimum of 3 is as high as three lines, while two lines
    // with a minimum of 1 remain two.
    for (const Case& shape :
         {Case{"abc<Sprite=icon_coin/>", false, 0, 1}, Case{"<sprite = icon_coin/>", false, 0, 1},
          Case{"ab\n\ncd", false, 0, 3}, Case{"ab", true, 3, 3}, Case{"ab\ncd", true, 1, 2}}) {
        label.SetWrap(shape.wrap);
        label.SetMinLines(shape.minLines);
        label.SetText(shape.text);
        EXPECT_NEAR(label.GetPreferredHeight(), heightOf[shape.lines], tolerance) << shape.text;
    }
    // Spaces after the equals sign are dropped, but one before "/>" stays part of the picture's
    // name.
    EXPECT_EQ(ParseMarkup("<sprite = icon_coin />").runs.at(0).picture, "icon_coin ");
}

TEST_F(TextWidgetsTest, LinesSkipEmptyTextsAndSurviveAnEmptyList) {
    // Made inactive, so that all three lists are set before the widget is first shown.
    auto& lines = Make<UIDescriptionLines>("DescriptionLines", Activity::Inactive);
    int taps = 0;
    lines.SetText(Sentences{"Old"});
    lines.SetText(
        std::vector<UIDescriptionLinesInfo>{{""}, {.textID = "Go", .onClick = {&lines, [&] { ++taps; }}}});
    // An empty list leaves the earlier lines in place: "Go" is still expected below. It is Line_0
    // because the entry with the empty text gets no line.
    lines.SetText(Sentences{});
    lines.GetNode().SetActive(true);
    Step();
    ASSERT_EQ(lines.GetLines().size(), 1);
    EXPECT_EQ(Words(lines, "Line_0/Label"), "Go");
    Tap("Line_0");
    EXPECT_EQ(taps, 1);
}

TEST_F(TextWidgetsTest, EffectsOfOnlyTheNextLevelTakeTheFirstColumn) {
    auto& effects = Make<DoubleEffects>("DoubleEffects");
    // With nothing in the first list, the second one's text appears under Current, and the Next
    // column is hidden.
    effects.SetTexts(Sentences{}, Sentences{"Faster"});
    EXPECT_EQ(Words(effects, "Current/Line_0/Label"), "Faster");
    EXPECT_FALSE(effects.GetNode().Find("Next")->IsActive());
}

TEST_F(TextWidgetsTest, ATapCompletesTheTypingAndALaterOneGoesOn) {
    auto& box = Make<DialogueBox>("DialogueBox");
    Sentences heard;
    box.onStepComplete.Add(&box, [&](int step) { heard.push_back(Format("typed {0}", step)); });
    box.onCompleteAll.Add(&box, [&] { heard.emplace_back("done"); });
    // With no sentences set there is nothing to play, and the call says so.
    EXPECT_FALSE(box.PlayNext());

    box.SetTexts(Sentences{"A long first sentence", "你好"});
    box.PlayNext();
    Tap("DialogueBox");
    EXPECT_EQ(Words(box, "Label"), "A long first sentence");
    // The tap before this one only completed the sentence. This one follows at once and must be
    // ignored, so that a quick double tap doesn't skip a sentence unread.
    Tap("DialogueBox");
    EXPECT_EQ(box.PlayIndex(), 0) << "too soon";

    Wait(0.5);
    Tap("DialogueBox");
    // Long enough for the short second sentence to be typed out by itself, so that the last tap
    // ends the dialogue instead of completing the typing.
    Wait(0.6);
    Tap("DialogueBox");
    EXPECT_EQ(heard, (Sentences{"typed 0", "typed 1", "done"}));
}

TEST_F(TextWidgetsTest, ALoopGivesEachTextItsOwnTime) {
    const Text& label = Make<Text>("SampleLoopText");
    Sentences seen;
    // Samples are taken at 0.5, 1.5, 2.5 and 3.5 seconds, well away from the moments of change.
    // "One" lasts one second and "Two" two, so the fourth sample is in the second round.
    for (int second = 0; second < 4; ++second) {
        Wait(0.5);
        seen.push_back(label.GetText());
        Wait(0.5);
    }
    EXPECT_EQ(seen, (Sentences{"One", "Two", "Two", "One"}));
}

TEST_F(TextWidgetsTest, NamesAreTestedForWordsAndCharacters) {
    const auto& help = Make<InputFieldHelp>("SampleNameField");
    const struct {
        const char *name, *word, *character;
    } cases[] = {{"", "", ""},       {"小明_Bo7", "", ""}, {"Bo😀", "", ""},
                 {"Bo Li", "", " "}, {"小明！", "", "！"}, {"xadmin管理员", "管理员", ""}};
    // Digits, underscores, Chinese characters and emoji pass. A space or a full-width exclamation
    // mark is handed back as the character at fault, and of "xadmin管理员" only the last three
    // characters are reported as a word.
    for (const auto& [name, word, character] : cases) {
        help.GetNode().Get<TextField>()->SetText(name);
        EXPECT_EQ(help.GetSensitiveWords(), word) << name;
        EXPECT_EQ(help.GetNotNameWords(), character) << name;
    }
}

// Once "Tagesherausforderung" widened its ribbon under the close button.
TEST_F(TextWidgetsTest, APopupRibbonWidensForItsTitleUpToTheCloseButtonAndNarrowsAgain) {
    Node& popup =
        App::Get<Assets>().GetTemplate("Popup").Instantiate(UIManager::Instance().GetWindowParent());
    Node& ribbon = *popup.FindDescendant("Ribbon");
    Text& title = *ribbon.FindDescendant("Title")->Get<Text>();
    const Node& close = *popup.Find("Close");
    // The sizes read below are valid only after a layout, so one is run here and again after each
    // new title.
    Layout::RunNow(popup);
    const float made = ribbon.GetSize().x;
    const float beside = made - title.GetNode().GetSize().x;

    struct Case {
        const char* title;
        const char* expected;
    };
    // All titles go into the same popup, in this order: the short one after the widest shows that
    // the ribbon returns to its first width.
    for (const auto& [words, expected] : {Case{"Bag", "as made"},
                                          {"Time for a rest", "widened"},
                                          {"Tagesherausforderung", "widest"},
                                          {"休息一下吧", "as made"}}) {
        SCOPED_TRACE(words);
        title.SetText(words);
        Layout::RunNow(popup);
        const float width = ribbon.GetSize().x;
        EXPECT_FALSE(title.Overflows());
        EXPECT_FALSE(ribbon.GetWorldRect().Overlaps(close.GetWorldRect()));
        // The room beside the title, which keeps it off the sparkles, never shrinks.
        EXPECT_NEAR(width - title.GetNode().GetSize().x, beside, 0.01f);
        if (std::string_view(expected) == "as made") {
            EXPECT_FLOAT_EQ(width, made);
        } else if (std::string_view(expected) == "widened") {
            EXPECT_GT(width, made);
            EXPECT_LT(width, popup.GetSize().x);
            EXPECT_NEAR(title.GetNode().GetSize().x, title.GetPreferredWidth(), 0.5f);
        } else {
            // Up to the close button, with the title shrunk to fit.
            EXPECT_GT(width, made);
            EXPECT_LT(title.GetNode().GetSize().x, title.GetPreferredWidth());
        }
    }
}

} // namespace

} // namespace quorin
