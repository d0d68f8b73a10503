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

    LanguageManager& m_Texts = LanguageManager::Instance();
};

TEST_F(LanguageManagerTest, LooksUpOneColumnWithoutFallingBack) {
    EXPECT_EQ(ToLanguage(" UI_Hi "), "你好");
    EXPECT_EQ(ToLanguageEnglish("UI_Hi"), "Hello");
    EXPECT_EQ(m_Texts.GetText("UI_Hi", MultiLanguageType::Japanese), "");
}

TEST_F(LanguageManagerTest, OnlyAMissingSymbolIsAnErrorAndOnlyOnce) {
    for (const char* id : {"UI_Lost", "UI_Lost", " 金币 ", "Mia", "1_000", "a_b c", ""})
        EXPECT_EQ(ToLanguage(id), id);
    EXPECT_EQ(m_Log->Take("UI_Lost"), 1);
}

TEST_F(LanguageManagerTest, ALaterRowWinsAndHasItsMarksFilledIn) {
    App::Provide<PlayerNameSource>(std::make_shared<NamedPlayer>());
    m_Texts.AddLanguage({{.ID = "UI_Hi", .Chinese = "<username></n><UserName>"}});
    EXPECT_EQ(ToLanguage("UI_Hi"), "Mia\n<UserName>");
    EXPECT_EQ(m_Log->Count("发现重复多语言ID=UI_Hi"), 1);
}

TEST_F(LanguageManagerTest, LabelsFollowAChangeOfLanguage) {
    m_Texts.AddLanguage({{.ID = "Test_Greeting", .Chinese = "早", .English = "Morning"}});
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
