#include "engine/text/Text.h"

#include "engine/text/Markup.h"
#include "engine/text/Translator.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

class SuffixTranslator final : public Translator {
public:
    std::string Translate(std::string_view id) const override { return Format("{0}:{1}", id, revision); }
    int Revision() const override { return revision; }

    int revision = 1;
};

class TextTest : public AppTest {
protected:
    static constexpr float kLine = 25;

    Node& m_Node = Node::Create("Label");
    Text& m_Text = m_Node.Add<Text>();
};

TEST(MarkupTest, TagsOpenAndCloseIndependentlyInAnyLetterCase) {
    const StyledText text = ParseMarkup("a<COLOR=#FF0000>b<Size=30>c</color>d</SIZE>e");
    ASSERT_EQ(text.plain, "abcde");
    ASSERT_EQ(text.runs.size(), 5u);
    for (std::size_t i = 0; i < text.runs.size(); ++i) {
        EXPECT_EQ(text.runs[i].color, i == 1 || i == 2 ? std::optional(Color{1, 0, 0, 1}) : std::nullopt);
        EXPECT_EQ(text.runs[i].size, i == 2 || i == 3 ? std::optional(30.f) : std::nullopt);
    }
}

TEST(MarkupTest, WhatIsNoTagStaysText) {
    for (const char* text :
         {"1 < 2", "<<>>", "<username>", "<size=big>", "<size=-3>", "<color=#12>", "<color=red"})
        EXPECT_EQ(ParseMarkup(text).plain, text);
    EXPECT_EQ(ParseMarkup("</color>a<<color=red>b").plain, "a<b");
}

TEST_F(TextTest, WrapsWhereTheScriptAllows) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    m_Text.SetWrap(true);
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
    EXPECT_FLOAT_EQ(m_Text.GetPreferredWidth(), 60);
    EXPECT_FLOAT_EQ(m_Text.GetPreferredHeight(), 2 * kLine);
    m_Text.SetFontSize(30);
    EXPECT_FLOAT_EQ(m_Text.GetPreferredWidth(), 70);
    EXPECT_FLOAT_EQ(m_Text.GetAdvance(U'一').value_or(0), 30);
    EXPECT_FALSE(m_Text.GetAdvance(U'\U0010FFFD'));
}

TEST_F(TextTest, ShrinksAsFarAsItMayBeforeItOverflows) {
    m_Node.SetSize({60, 24});
    m_Text.SetText("一二三四");
    EXPECT_TRUE(m_Text.Overflows());
    m_Text.SetMinFontSize(16);
    EXPECT_TRUE(m_Text.Overflows());
    m_Text.SetMinFontSize(14);
    EXPECT_FALSE(m_Text.Overflows());

    m_Node.SetSize({60, 200});
    m_Text.SetWrap(true);
    m_Text.SetText("Unbreakable");
    EXPECT_TRUE(m_Text.Overflows());
}

TEST_F(TextTest, IdsAndChineseLiteralsFollowTheLanguage) {
    const auto translator = std::make_shared<SuffixTranslator>();
    m_Text.SetTextId("Hello");
    EXPECT_EQ(m_Text.GetShownText(), "Hello");
    App::Provide<Translator>(translator);
    EXPECT_EQ(m_Text.GetShownText(), "Hello:1");
    translator->revision = 2;
    EXPECT_EQ(m_Text.GetText(), "Hello:2");

    m_Text.SetText("Hello");
    EXPECT_EQ(m_Text.GetShownText(), "Hello");
    m_Text.SetText("你好");
    EXPECT_EQ(m_Text.GetShownText(), "你好:2");
    EXPECT_EQ(m_Text.GetText(), "你好");
    m_Text.SetRich(false);
    m_Text.SetText("<size=99>你好");
    EXPECT_EQ(m_Text.GetShownText(), "<size=99>你好");
}

} // namespace
} // namespace quorin
