/*
 * Turns a text that is already on show in one language into another, by finding the table row
 * whose text or pattern could have made it. Two tests build a Retranslation straight from a map of
 * rows, a pair of languages and a function that picks a column. The one between them goes through
 * LanguageManager::ChangeLanguage and reads the result from labels. All of them use the same rows,
 * so a new row can change which pattern a case matches.
 */
#include "core/language/Retranslation.h"

#include "core/language/LanguageManager.h"
#include "engine/text/Text.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

// Several rows are here to be confused with others: UI_Exp fits letters inside a sprite tag,
// UI_Ratio is signs alone, and UI_BuyFirst ends with a space in English because a name follows it.
// Rows without a German or French text test what happens when the target column is empty.
const std::vector<LanguageText> kRows = {
    {.ID = "UI_Level", .Chinese = "等级 {0}", .English = "Level {0}", .German = "Stufe {0}"},
    {.ID = "UI_Floor", .Chinese = "{0}层 {1}", .English = "Floor {0} · {1}", .German = "Etage {0} · {1}"},
    {.ID = "UI_Back", .Chinese = "归来：{0}", .English = "Back in {0}"},
    {.ID = "UI_Time", .Chinese = "{0}分{1}秒", .English = "{0} min {1} s"},
    {.ID = "UI_Cafe", .Chinese = "网咖", .English = "Internet cafe", .German = "Internetcafé"},
    {.ID = "UI_Tip", .Chinese = "点这里</n>领取", .English = "Tap here</n>to collect"},
    {.ID = "UI_Ratio", .Chinese = "{0}/{1}", .English = "{0} of {1}"},
    {.ID = "UI_Hello", .Chinese = "你好，<username>", .English = "Hi, <username>"},
    {.ID = "UI_NoGerman", .Chinese = "旗舰店", .English = "Flagship"},
    {.ID = "UI_Short", .Chinese = "还差{0}", .English = "{0} short"},
    {.ID = "UI_BuyFirst", .Chinese = "需要先购买", .English = "First buy "},
    {.ID = "UI_Cpu", .Chinese = "处理器", .English = "CPU"},
    {.ID = "UI_Exp", .Chinese = "{0}exp{1}", .English = "{0} xp {1}"},
    {.ID = "Number_DecimalMark", .Chinese = ".", .English = ".", .German = ",", .French = ","},
    {.ID = "Number_GroupMark", .Chinese = ",", .English = ",", .German = ".", .French = "\u00A0"},
    {.ID = "UI_Rank", .Chinese = "第{0}名", .English = "Rank {0}", .German = "Platz {0}", .French = "N°{0}"},
    {.ID = "Number_Thousands_Format1", .Chinese = "{0}K", .English = "{0}K", .German = "{0} Tsd."},
    {.ID = "UI_Bonus", .Chinese = "收入 +{0}%", .English = "Income +{0}%", .German = "Einnahmen +{0} %"},
};

class RetranslationTest : public AppTest {
protected:
    RetranslationTest() {
        m_Texts.Init();
        m_Texts.AddLanguage(kRows);
    }

    LanguageManager& m_Texts = LanguageManager::Instance();
};

TEST_F(RetranslationTest, MakesAgainWhatATableTextOrPatternMade) {
    // The return type is spelled out because a lambda would otherwise return a copy of the string
    // instead of a reference into the row.
    const auto column = [](const LanguageText& row, MultiLanguageType language) -> const std::string& {
        return LanguageManager::Instance().Get(row, language);
    };
    std::map<std::string, LanguageText, std::less<>> rows;
    for (const LanguageText& row : kRows)
        rows[row.ID] = row;
    // The languages are given as from and to: shown texts are matched against the Chinese column
    // and rebuilt from the English one.
    const Retranslation translation(rows, MultiLanguageType::Chinese, MultiLanguageType::English, column);
    // Values caught by a pattern are translated in turn: 3层 网咖 fits {0}层 {1}, 3 stays, 网咖 becomes
    // Internet cafe, and the result is Floor 3 · Internet cafe. A row's text must match a whole
    // piece, so 小网咖 is not found through 网咖, and a placeholder must catch something, so the bare
    // level text fails. Tags are kept whole; otherwise {0}exp{1} would match inside icon_exp.
    struct Case {
        const char* shown;
        // Empty when the text is not recognised, which differs from a translation that reads the
        // same. Within one line a single unknown part, such as Mia after 处理器, spoils the whole
        // line. Across several lines each known line is translated and an unknown one stays.
        std::optional<std::string> translated;
    };
    // A pattern of signs alone, or one that names the player, would match far too much.
    for (const Case& test :
         {Case{"网咖", "Internet cafe"}, Case{"等级 12", "Level 12"},
          Case{"3层 网咖", "Floor 3 · Internet cafe"}, Case{"归来：10分0秒", "Back in 10 min 0 s"},
          Case{"点这里\n领取", "Tap here\nto collect"}, Case{"3/5", std::nullopt},
          Case{"你好，Mia", std::nullopt}, Case{"等级 ", std::nullopt}, Case{"小网咖", std::nullopt},
          Case{"Mia", std::nullopt}, Case{"还差<Sprite=icon_exp/>5", "<Sprite=icon_exp/>5 short"},
          Case{"<Sprite=icon_exp/>5", std::nullopt},
          Case{"<color=#c63a56>网咖</color> 等级 2", "<color=#c63a56>Internet cafe</color> Level 2"},
          Case{"<color=#c63a56>Mia</color>", std::nullopt}, Case{"需要先购买网咖", "First buy Internet cafe"},
          Case{"处理器 网咖", "CPU Internet cafe"}, Case{"处理器 Mia", std::nullopt},
          Case{"等级 2\n还差5\nMia", "Level 2\n5 short\nMia"}})
        EXPECT_EQ(translation.Translate(test.shown), test.translated) << test.shown;
}

TEST_F(RetranslationTest, LabelsFilledInCodeFollowAChangeOfLanguage) {
    struct Case {
        const char* name;
        const char* chinese;
        bool isRich;
        const char* english;
        const char* german;
    };
    // Name and Typed hold the same text and differ only in being rich; the plain one is left
    // alone. The number matches no row and so never changes.
    const Case cases[] = {{"Level", "等级 3", true, "Level 3", "Stufe 3"},
                          {"Name", "网咖", true, "Internet cafe", "Internetcafé"},
                          {"Typed", "网咖", false, "网咖", "网咖"},
                          {"Untranslated", "旗舰店", true, "Flagship", "Flagship"},
                          {"Number", "42", true, "42", "42"}};
    std::vector<Text*> labels;
    for (const Case& test : cases) {
        Text& label = Node::Create(test.name).Add<Text>();
        label.SetRich(test.isRich);
        label.SetText(test.chinese);
        // The label belongs to its node, so the pointer stays good while the vector grows.
        labels.push_back(&label);
    }
    // The labels are not set again between the two changes, so the change to German starts from
    // labels that show English.
    m_Texts.ChangeLanguage(MultiLanguageType::English);
    for (std::size_t at = 0; at < labels.size(); ++at)
        EXPECT_EQ(labels[at]->GetText(), cases[at].english) << cases[at].name;
    // German has no word for the flagship: its label keeps the English rather than going blank.
    m_Texts.ChangeLanguage(MultiLanguageType::German);
    for (std::size_t at = 0; at < labels.size(); ++at)
        EXPECT_EQ(labels[at]->GetText(), cases[at].german) << cases[at].name;
}

TEST_F(RetranslationTest, NumbersTakeTheDecimalAndGroupMarksOfTheNewLanguage) {
    const auto column = [](const LanguageText& row, MultiLanguageType language) -> const std::string& {
        return LanguageManager::Instance().Get(row, language);
    };
    // The map compares with std::less<>, which lets a lookup use a string view without building a
    // string first.
    std::map<std::string, LanguageText, std::less<>> rows;
    for (const LanguageText& row : kRows)
        rows[row.ID] = row;
    using enum MultiLanguageType;
    // Marks are swapped inside the value that a pattern caught, never in the pattern's own text.
    // The German 1.28 and 1234.567 stay as they are: a point is the group mark there, but the
    // first has only two digits after it and the second four before it.
    struct Case {
        MultiLanguageType from, to;
        // The French group mark is a no-break space, two bytes in UTF-8, so a mark has to be
        // handled as a string and not as one char.
        const char* shown;
        const char* translated;
    };
    // Only a value that is a number as a whole changes its marks; a list of numbers is no number, and only
    // thousands parted in threes are groups. A count that was not parted stays so.
    for (const Case& c : {
             // The pattern Einnahmen +{0} % catches 12,50, the comma becomes a point, and Income
             // +{0}% takes 12.50. Two cases further on, the caught value is itself made by a
             // pattern: 1,9 Tsd. becomes 1.9K first and is then put into the outer text.
             Case{German, English, "Einnahmen +12,50 %", "Income +12.50%"},
             Case{German, English, "1,9 Tsd.", "1.9K"},
             Case{German, English, "Einnahmen +1,9 Tsd. %", "Income +1.9K%"},
             Case{German, English, "Stufe 3", "Level 3"},
             Case{German, English, "Stufe 1,2,3", "Level 1,2,3"},
             Case{German, English, "Stufe -0,5", "Level -0.5"},
             Case{German, English, "Platz 1.284", "Rank 1,284"},
             Case{German, English, "Platz 12.480.001", "Rank 12,480,001"},
             Case{German, English, "Stufe 1.234,5", "Level 1,234.5"},
             Case{German, English, "Stufe 1284", "Level 1284"},
             Case{German, English, "Stufe 1.28", "Level 1.28"},
             Case{German, English, "Stufe 1234.567", "Level 1234.567"},
             Case{English, German, "Rank 1,284", "Platz 1.284"},
             Case{English, French, "Rank 12,480", "N°12\u00A0480"},
             Case{French, German, "N°12\u00A0480", "Platz 12.480"},
             Case{English, German, "Level 1,2,3", "Stufe 1,2,3"},
             Case{Chinese, English, "第1,284名", "Rank 1,284"},
         })
        EXPECT_EQ(Retranslation(rows, c.from, c.to, column).Translate(c.shown), c.translated) << c.shown;
}

} // namespace
} // namespace quorin
