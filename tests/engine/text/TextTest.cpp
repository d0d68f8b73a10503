#include "engine/text/Text.h"

#include "engine/text/Font.h"
#include "engine/text/LineBalance.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Markup.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Translator.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

// Puts the revision into the result, so the shown text tells which revision it was translated
// under. A test raises `revision` through its shared pointer to imitate a language change.
class SuffixTranslator final : public Translator {
public:
    std::string Translate(std::string_view id) const override { return Format("{0}:{1}", id, revision); }
    int Revision() const override { return revision; }

    int revision = 1;
};

class TextTest : public AppTest {
protected:
    // Height of one line at size 20, the size a new Text starts with. Line heights grow with the
    // size, so size 40 gives 50.
    static constexpr float kLine = 25;

    Node& m_Node = Node::Create("Label");
    // Must stay below m_Node: members are initialised in order of declaration, and this one is
    // added to that node.
    Text& m_Text = m_Node.Add<Text>();
};

TEST(MarkupTest, TagsOpenAndCloseIndependentlyInAnyLetterCase) {
    const StyledText text = ParseMarkup("a<COLOR=#FF0000>b<Size=30>c</color>d</SIZE>e");
    ASSERT_EQ(text.plain, "abcde");
    ASSERT_EQ(text.runs.size(), 5u);
    // The tags cross instead of nesting, which gives one run per letter: a plain, b coloured, c
    // coloured and sized, d sized only, e plain. A parser that closed the latest tag first would
    // fail at c and d.
    for (std::size_t i = 0; i < text.runs.size(); ++i) {
        EXPECT_EQ(text.runs[i].color, i == 1 || i == 2 ? std::optional(Color{1, 0, 0, 1}) : std::nullopt);
        EXPECT_EQ(text.runs[i].size, i == 2 || i == 3 ? std::optional(30.f) : std::nullopt);
    }
}

TEST(MarkupTest, WhatIsNoTagStaysText) {
    for (const char* text :
         {"1 < 2", "<<>>", "<username>", "<size=big>", "<size=-3>", "<color=#12>", "<color=red"})
        EXPECT_EQ(ParseMarkup(text).plain, text);
    // A closing tag with nothing to close vanishes, while a stray "<" directly before a real tag
    // is kept as text.
    EXPECT_EQ(ParseMarkup("</color>a<<color=red>b").plain, "a<b");
}

TEST_F(TextTest, WrapsWhereTheScriptAllows) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    m_Text.SetWrap(true);
    // Four characters of 20 fill 80 exactly, and a fifth wraps. The comma may not start a line, so
    // it takes 四 down with it: 一二三, then 四，五六, then 七. Empty text still has one line, the blank
    // line between a and b counts, a box narrower than a character gets one character per line,
    // and malformed UTF-8 is measured without failing.
    for (const Case& test : {Case{"", 80, 1}, Case{"一二三四", 80, 1}, Case{"一二三四五", 80, 2},
                             Case{"一二三四，五六七", 80, 3}, Case{"warm warm warm", 80, 3},
                             Case{"a\n\nb", 80, 3}, Case{"一二三", 5, 3}, Case{"\xff\xfe", 80, 1}}) {
        m_Node.SetSize({test.width, 0});
        m_Text.SetText(test.text);
        EXPECT_FLOAT_EQ(m_Text.GetPreferredHeight(), kLine * static_cast<float>(test.lines)) << test.text;
    }
}

TEST_F(TextTest, MeasuresItsWordsAndNotItsTags) {
    m_Text.SetText("一<size=40>二</size>");
    // 20 for the first character plus 40 for the tagged one. The tallest run sets the height of
    // the whole line.
    EXPECT_FLOAT_EQ(m_Text.GetPreferredWidth(), 60);
    EXPECT_FLOAT_EQ(m_Text.GetPreferredHeight(), 2 * kLine);
    m_Text.SetFontSize(30);
    // The tag's size is absolute: only the untagged character grows, giving 30 + 40.
    EXPECT_FLOAT_EQ(m_Text.GetPreferredWidth(), 70);
    EXPECT_FLOAT_EQ(m_Text.GetAdvance(U'一').value_or(0), 30);
    EXPECT_FALSE(m_Text.GetAdvance(U'\U0010FFFD'));
}

TEST_F(TextTest, ShrinksAsFarAsItMayBeforeItOverflows) {
    // At size 20 the four characters need 80. A minimum of 16 still needs 64, but 14 needs only 56
    // and about 17.5 in height, so the text fits a box of 60 by 24.
    m_Node.SetSize({60, 24});
    m_Text.SetText("一二三四");
    EXPECT_TRUE(m_Text.Overflows());
    m_Text.SetMinFontSize(16);
    EXPECT_TRUE(m_Text.Overflows());
    m_Text.SetMinFontSize(14);
    EXPECT_FALSE(m_Text.Overflows());

    // The ample height leaves width as the only possible cause of overflow. The minimum size of 14
    // set above still applies, and the word is too wide even then.
    m_Node.SetSize({60, 200});
    m_Text.SetWrap(true);
    // One syllable: no place to split it.
    m_Text.SetText("Strengths");
    EXPECT_TRUE(m_Text.Overflows());
}

/// How many glyphs each line holds, as the text is set in a box `width` wide.
std::vector<int> LineLengths(std::string_view text, float width) {
    const Paragraph paragraph(WithoutMarkup(std::string(text)), 20);
    const Rect box = Rect::FromCorner({}, {width, 200});
    Paragraph::Setting setting;
    setting.maxWidth = width;
    std::vector<int> lengths;
    float baseline = 0;
    // Balanced returns the setting that Place then uses, so the counts show the balanced breaks
    // and not the greedy ones.
    for (const PlacedGlyph& glyph : paragraph.Place(Balanced(paragraph, box, setting), box, {0, 1}).glyphs) {
        // Glyphs of one line share exactly the same pen.y, so a changed value means a new line.
        // The empty check covers a first glyph whose baseline happens to equal the initial 0.
        if (lengths.empty() || glyph.pen.y != baseline)
            lengths.push_back(0);
        baseline = glyph.pen.y;
        ++lengths.back();
    }
    return lengths;
}

// A syllable or a short word alone on the last line takes company from the lines above; a text whose last
// line is long enough keeps its breaks.
TEST_F(TextTest, AWrappedTextEndsInNoScrapOfALine) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> lengths;
    };
    // At 320 wide 16 characters fit, so filling the first line would strand the end of a
    // 17-character text; it becomes 8 and 9. Likewise 21 characters at 20 per line become 11 and
    // 10. With 10 and 5 the last line is half full and stays, and a single line has nothing to
    // balance.
    for (const Case& test :
         {Case{"長押しで棒をのばして、指を離そう！", 320, {8, 9}},
          Case{"一二三四五六七八九十一二三四五六七八九十一", 400, {11, 10}},
          Case{"一二三四五六七八九十一二三四五", 200, {10, 5}}, Case{"一二三四五六", 400, {6}}}) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(LineLengths(test.text, test.width), test.lengths);
    }
}

/// The word with a hyphen wherever it may be split.
std::string ShowSplits(std::string_view word) {
    const std::vector<bool> splits = LineBreaker::FindHyphenations(word);
    std::string shown;
    // Flags are indexed by byte and stand on the first byte of the part after the split. Copying
    // byte by byte therefore keeps multi-byte letters whole, as long as no flag falls inside one.
    for (std::size_t at = 0; at < word.size(); ++at)
        shown += (splits[at] ? "-" : "") + std::string(1, word[at]);
    return shown;
}

TEST(HyphenationTest, LongWordsSplitBetweenSyllablesOrAtTheirSoftHyphens) {
    // Neighbouring vowels stay in one syllable, as in brea and dauer, and the German groups sch
    // and ck move on whole. Oma stays whole, since a split would leave a single letter.
    // Placeholders and Han text get no hyphen.
    const struct {
        const char* word;
        const char* split;
    } cases[] = {
        {"Mitgliederzahl", "Mit-glie-der-zahl"},
        {"Flasche", "Fla-sche"},
        {"Zucker", "Zu-cker"},
        {"Unbreakable", "Un-brea-ka-ble"},
        {"достижение", "дос-ти-же-ние"},
        {"большой", "боль-шой"},
        {"подъезд", "подъ-езд"},
        {"Strengths", "Strengths"},
        {"Oma", "Oma"},
        {"Ausdauer", "Aus-dauer"},
        // A soft hyphen wins over the rules; it splits where it stands and nowhere else in its word.
        {"Mitglieder\u00ADzahl Kaffee", "Mitglieder\u00AD-zahl Kaf-fee"},
        {"电竞基地", "电竞基地"},
        {"{0} Münzen", "{0} Mün-zen"},
    };
    for (const auto& [word, split] : cases)
        EXPECT_EQ(ShowSplits(word), split) << word;
}

/// The text with a bar wherever a new line may start.
std::string ShowBreaks(std::string_view text) {
    const std::vector<bool> breaks = LineBreaker().FindBreaks(text);
    std::string shown;
    // A flag on the first byte is ignored, because a line starts there anyway.
    for (std::size_t at = 0; at < text.size(); ++at)
        shown += (at > 0 && breaks[at] ? "|" : "") + std::string(1, text[at]);
    return shown;
}

TEST(LineBreakTest, SignsAndJoinedWordsStayWithTheirWords) {
    // Blanks stay at the end of the line they close, so the bar comes after them. At a hyphen the
    // neighbouring word decides: le, moi, uns and то hold on, while deux and Automat may move
    // down.
    const struct {
        const char* text;
        const char* breaks;
    } cases[] = {
        // A pronoun or particle stays with the word that a hyphen joins it to; a compound may break.
        {"Répare-le vite", "Répare-le |vite"},
        {"a-t-il dit", "a-t-il |dit"},
        {"Donne-moi ça", "Donne-moi |ça"},
        {"quelques-uns de plus", "quelques-uns |de |plus"},
        {"кто-то здесь", "кто-то |здесь"},
        {"Kaffee-Automat", "Kaffee-|Automat"},
        {"vingt-deux", "vingt-|deux"},
        // French sets a blank before some signs and inside guillemets; the line does not break there.
        {"Recette +20 % ici", "Recette |+20 % |ici"},
        {"dit « oui » puis", "dit |« oui » |puis"},
        {"Prêt ? Oui !", "Prêt ? |Oui !"},
    };
    for (const auto& [text, breaks] : cases)
        EXPECT_EQ(ShowBreaks(text), breaks) << text;
}

TEST(LineBreakTest, KoreanBreaksBetweenWordsAndJapaneseAndChineseBetweenCharacters) {
    // FindBreaks is told no language, so the characters themselves choose the rules: 「상점」에서 holds
    // together, while 「店」へ may break after the bracket.
    const struct {
        const char* text;
        const char* breaks;
    } cases[] = {
        // Korean keeps each word whole, with the digits, Latin letters and brackets written against it.
        {"미래를 보세요", "미래를 |보세요"},
        {"코인 10개를 받았다", "코인 |10개를 |받았다"},
        {"VIP석에 앉으세요.", "VIP석에 |앉으세요."},
        {"「상점」에서 사세요", "「상점」에서 |사세요"},
        {"정말요? 네!", "정말요? |네!"},
        {"회원 (VIP) 전용", "회원 |(VIP) |전용"},
        // Latin keeps its own rules inside a Korean text.
        {"well-known 카페", "well-|known |카페"},
        // Japanese and Chinese break between characters, never before closing punctuation.
        {"未来を見てね。", "未|来|を|見|て|ね。"},
        {"「店」へ行く", "「店」|へ|行|く"},
        {"看看未来，好吗？", "看|看|未|来，|好|吗？"},
    };
    for (const auto& [text, breaks] : cases)
        EXPECT_EQ(ShowBreaks(text), breaks) << text;
}

TEST_F(TextTest, KoreanWrapsAtBlanksAndSplitsOnlyAWordWiderThanALine) {
    const float word = Paragraph(ParseMarkup("미래를"), 20).Measure({}).size.x;
    const Paragraph sentence(ParseMarkup("미래를 보세요"), 20);
    // Wide enough for the first word and part of the second. An extent of exactly one word shows
    // that the break fell at the blank, and that the trailing blank is not measured.
    const Paragraph::Extent extent = sentence.Measure({.maxWidth = word * 5 / 3});
    EXPECT_FLOAT_EQ(extent.size.x, word);
    EXPECT_FLOAT_EQ(extent.size.y, 2 * kLine);
    EXPECT_FALSE(extent.cutsWord);

    // A word that no line holds is split between its syllables, with no hyphen.
    const Paragraph longWord(ParseMarkup("미래를보세요오"), 20);
    // Seven syllables at three per line give 3 + 3 + 1, hence three lines; seven glyphs prove that
    // no hyphen was added.
    const Paragraph::Setting setting{.maxWidth = word, .hyphenate = true};
    EXPECT_TRUE(longWord.Measure({.maxWidth = word}).cutsWord);
    EXPECT_FALSE(longWord.Measure(setting).cutsWord);
    EXPECT_FLOAT_EQ(longWord.Measure(setting).size.y, 3 * kLine);
    EXPECT_EQ(longWord.Place(setting, Rect::FromCorner({}, {word, 200}), {0, 1}).glyphs.size(), 7u);
}

TEST_F(TextTest, AWordWiderThanItsBoxIsSplitWithAHyphenRatherThanCut) {
    const Paragraph paragraph(ParseMarkup("Mitgliederzahl"), 20);
    Paragraph::Setting setting{.maxWidth = 110};
    EXPECT_TRUE(paragraph.Measure(setting).cutsWord);
    // Without hyphenation the word is reported as cut, yet its 14 letters are all still placed.
    // Allowing it adds a drawn hyphen, the fifteenth glyph.
    EXPECT_EQ(paragraph.Place(setting, Rect::FromCorner({}, {110, 200}), {0, 1}).glyphs.size(), 14u);
    setting.hyphenate = true;
    const Paragraph::Extent extent = paragraph.Measure(setting);
    EXPECT_FALSE(extent.cutsWord);
    EXPECT_LE(extent.size.x, 110);
    EXPECT_FLOAT_EQ(extent.size.y, 2 * kLine);
    EXPECT_EQ(paragraph.Place(setting, Rect::FromCorner({}, {110, 200}), {0, 1}).glyphs.size(), 15u);

    // The label shrinks first and splits only when that is not enough; a soft hyphen is never drawn.
    m_Text.SetWrap(true);
    m_Node.SetSize({110, 200});
    m_Text.SetText("Mitglieder\u00ADzahl");
    EXPECT_FALSE(m_Text.Overflows());
    EXPECT_FLOAT_EQ(m_Text.GetPreferredHeight(), 2 * kLine);
    const Paragraph withSoftHyphen(ParseMarkup("Mitglieder\u00ADzahl"), 20);
    // A default setting limits no width, so the word stays on one line and the soft hyphen
    // contributes no glyph.
    EXPECT_EQ(withSoftHyphen.Place({}, Rect::FromCorner({}, {400, 200}), {0, 1}).glyphs.size(), 14u);
}

// One ideograph is enough, so Japanese text with kanji counts too; kana, Hangul and East Asian
// brackets alone do not.
TEST(ChineseScriptTest, OnlyHanIdeographsCountAsChinese) {
    const std::pair<std::string_view, bool> cases[] = {
        {"经营目标", true},
        {"《꼬마 용사단》을 2레벨로 올리기", false},
        {"「ちょうちん」、です。", false},
        {"店長のかけら", true},
        {"Level 2 «Пикси»", false},
        {"", false},
    };
    for (const auto& [text, isChinese] : cases)
        EXPECT_EQ(HasChinese(text), isChinese) << text;
}

TEST_F(TextTest, SharedCharactersTakeTheFormsOfTheLanguageShown) {
    // The tag can change while the revision stays 1, so shaping must look at the tag itself: a
    // result remembered by text alone would give the wrong glyph.
    struct TaggedTranslator final : Translator {
        std::string Translate(std::string_view id) const override { return std::string(id); }
        int Revision() const override { return 1; }
        std::string_view LanguageTag() const override { return tag; }
        std::string_view tag = "zh-Hans";
    };
    const auto translator = std::make_shared<TaggedTranslator>();
    App::Provide<Translator>(translator);
    const auto glyphOf = [](std::string_view text) { return App::Get<Font>().Shape(text).front().glyph; };
    const std::uint32_t chinese = glyphOf("直");
    translator->tag = "ja";
    EXPECT_NE(glyphOf("直"), chinese);
    translator->tag = "de";
    EXPECT_EQ(glyphOf("直"), chinese);

    // Curly quotes are a full em wide in Chinese, and as narrow as the letters around them elsewhere.
    const auto advanceOf = [](std::string_view text) { return App::Get<Font>().Shape(text).front().advance; };
    for (const std::string_view mark : {"“", "”", "‘", "’"}) {
        translator->tag = "zh-Hans";
        const float chineseWidth = advanceOf(mark);
        EXPECT_GT(chineseWidth, 0.8f) << mark;
        for (const std::string_view tag : {"en", "de", "ru", "fr"}) {
            translator->tag = tag;
            EXPECT_LT(advanceOf(mark), chineseWidth * 0.8f) << mark << " in " << tag;
        }
    }
}

TEST_F(TextTest, IdsAndChineseLiteralsFollowTheLanguage) {
    const auto translator = std::make_shared<SuffixTranslator>();
    m_Text.SetTextId("Hello");
    EXPECT_EQ(m_Text.GetShownText(), "Hello");
    App::Provide<Translator>(translator);
    EXPECT_EQ(m_Text.GetShownText(), "Hello:1");
    // Nothing tells the label about the change; it has to notice the new revision when its text is
    // next asked for.
    translator->revision = 2;
    EXPECT_EQ(m_Text.GetText(), "Hello:2");

    m_Text.SetText("Hello");
    EXPECT_EQ(m_Text.GetShownText(), "Hello");
    m_Text.SetText("你好");
    // For a Chinese literal GetText keeps returning what was set, and only GetShownText is
    // translated. For an id both return the translation.
    EXPECT_EQ(m_Text.GetShownText(), "你好:2");
    EXPECT_EQ(m_Text.GetText(), "你好");
    // With rich text off the tag stays visible and the literal is not translated: no ":2" follows.
    m_Text.SetRich(false);
    m_Text.SetText("<size=99>你好");
    EXPECT_EQ(m_Text.GetShownText(), "<size=99>你好");
}

} // namespace
} // namespace quorin
