/*
 * Looks texts up by ID in the one shared LanguageManager, and checks what is logged or noted when
 * a lookup finds nothing fit to show. The fixture gives each test the same two rows, and tests
 * that need more add them before the first lookup. A lookup goes from the ID to a row and from
 * there to the column of a language, Chinese until ChangeLanguage is called. The last test follows
 * that change through to labels already in the scene.
 */
#include "core/language/LanguageManager.h"
#include "core/language/LanguageTextComponent.h"
#include "core/language/ToLanguage.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

struct NamedPlayer : PlayerNameSource {
    std::string GetPlayerName() override { return "Mia"; }
};

class LanguageManagerTest : public AppTest {
protected:
    LanguageManagerTest() {
        m_Texts.Init();
        m_Texts.AddLanguage({{.ID = "UI_Empty"}, {.ID = "UI_Hi", .Chinese = "你好", .English = "Hello"}});
    }

    // Initialised before the constructor body runs, although it is declared below it, so the body
    // can already use it.
    LanguageManager& m_Texts = LanguageManager::Instance();
};

TEST_F(LanguageManagerTest, LooksUpOneColumnWithoutFallingBack) {
    // Spaces around an ID are ignored when the row is looked up.
    EXPECT_EQ(ToLanguage(" UI_Hi "), "你好");
    EXPECT_EQ(ToLanguageEnglish("UI_Hi"), "Hello");
    // The row exists but has no Japanese, so the result is empty rather than the Chinese or the
    // ID.
    EXPECT_EQ(m_Texts.GetText("UI_Hi", MultiLanguageType::Japanese), "");
}

TEST_F(LanguageManagerTest, OnlyAMissingSymbolIsAnErrorAndOnlyOnce) {
    // What has no row comes back exactly as it was passed, outer spaces included. UI_Lost is asked
    // for twice and logged once. The others do not have the form of an ID: they lack an
    // underscore, begin with a digit, hold a space or are empty.
    for (const char* id : {"UI_Lost", "UI_Lost", " 金币 ", "Mia", "1_000", "a_b c", ""})
        EXPECT_EQ(ToLanguage(id), id);
    EXPECT_EQ(m_Log->Take("UI_Lost"), 1);
}

TEST_F(LanguageManagerTest, ALaterRowWinsAndHasItsMarksFilledIn) {
    App::Provide<PlayerNameSource>(std::make_shared<NamedPlayer>());
    // The second row with this ID replaces the first. Marks are matched by case, so <username>
    // becomes Mia while <UserName> stays as text.
    m_Texts.AddLanguage({{.ID = "UI_Hi", .Chinese = "<username></n><UserName>"}});
    EXPECT_EQ(ToLanguage("UI_Hi"), "Mia\n<UserName>");
    EXPECT_EQ(m_Log->Count("发现重复多语言ID=UI_Hi"), 1);
}

// Japanese shares Han characters with Chinese, so only a lookup that found nothing to show, or a text that
// is a row's Chinese, is a want of translation there; the other languages write no Han at all.
TEST_F(LanguageManagerTest, NotesAsUntranslatedOnlyWhatShowsChineseOrNothing) {
    // The Chinese of UI_Shop holds a line break mark, so a shown text has to be compared with the
    // filled-in form. UI_Same reads alike in both languages, so its Chinese is also proper
    // Japanese.
    m_Texts.AddLanguage({{.ID = "UI_Shop", .Chinese = "店长</n>好", .Japanese = "店長さん"},
                         {.ID = "UI_Same", .Chinese = "东京", .Japanese = "东京"}});
    struct Case {
        const char* id;
        MultiLanguageType language;
        bool isUntranslated;
    };
    for (const Case& test :
         {Case{"UI_Shop", MultiLanguageType::Japanese, false},
          Case{"UI_Hi", MultiLanguageType::Japanese, true},
          Case{"店長さん", MultiLanguageType::Japanese, false},
          Case{"大会", MultiLanguageType::Japanese, false},
          Case{"店长\n好", MultiLanguageType::Japanese, true},
          Case{"东京", MultiLanguageType::Japanese, false}, Case{"你好", MultiLanguageType::Japanese, true},
          Case{"你好", MultiLanguageType::English, true}, Case{"大会", MultiLanguageType::Korean, true},
          Case{"Hello", MultiLanguageType::English, false}, Case{"UI_Hi", MultiLanguageType::Chinese, false},
          Case{"UI_Empty", MultiLanguageType::English, false}}) {
        // Taking empties the record, so each case sees only what its own lookup adds.
        m_Texts.TakeUntranslated();
        const std::string id = test.id;
        m_Texts.GetText(id, test.language);
        // The record holds what was passed in, be it an ID or a shown text. UI_Empty is not noted,
        // as it has no Chinese to translate from.
        EXPECT_EQ(m_Texts.TakeUntranslated().contains(id), test.isUntranslated)
            << test.id << " in " << EnumName(test.language);
    }
}

TEST_F(LanguageManagerTest, LabelsFollowAChangeOfLanguage) {
    m_Texts.AddLanguage({{.ID = "Test_Greeting", .Chinese = "早", .English = "Morning"}});
    // One label gets its ID in code and the other from its template. Neither is touched again
    // after the change of language, so both must look their text up anew by themselves.
    Text& byId = Node::Create("ById").Add<Text>();
    byId.SetTextId("UI_Hi");
    const Ref<Text> filled = App::Get<Assets>().GetTemplate("Test_LanguageLabel").Instantiate().Get<Text>();
    EXPECT_EQ(byId.GetShownText(), "你好");
    EXPECT_EQ(filled->GetShownText(), "早");

    m_Texts.ChangeLanguage(MultiLanguageType::English);
    EXPECT_EQ(byId.GetShownText(), "Hello");
    EXPECT_EQ(filled->GetShownText(), "Morning");
}

} // namespace
} // namespace quorin
