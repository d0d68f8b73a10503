/*
 * Drives the developer panel through the whole game: keys and taps go in as input, panel buttons
 * are pressed by path, and results are read from the shown texts, the saved records and the log. A
 * developer build is a matter of settings laid down before the game starts, so two fixtures share
 * the same steps and differ only in that. Several tests walk the tree of pages from the root and
 * draw each page in turn. The panel and its manager are reached through global accessors, so a
 * test must call Start before it uses them.
 */
#include "core/device/DevelopeGameSettings.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "core/tools/Tools.h"
#include "devtools/DeveloperBuild.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "devtools/panel/DevelopeManager.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallOutSideUserData.h"
#include "save/records/progress/TutorialMissionUserData.h"
#include "support/GameTest.h"

#include <filesystem>

namespace quorin {
namespace {

using Develope::DevGUIRenderer;

/// Every label shown under a node.
template <class Visit>
void WalkTexts(const Node& node, const Visit& visit) {
    // An inactive node hides its whole subtree, so the walk stops here and no label below it is
    // visited.
    if (!node.IsActiveInTree())
        return;
    if (const Ref<Text> text = node.Get<Text>())
        visit(*text);
    for (const Ref<Node>& child : node.GetChildren())
        WalkTexts(*child, visit);
}

class PanelTest : public GameTest {
protected:
    void Start(bool developer) {
        // The check after entering proves that the fixture's settings took effect. Without it, a
        // test of the player's build could pass or fail for the wrong reason.
        Play("enter");
        ASSERT_EQ(Tools::IsDev(), developer);
    }
    void Key(const char* name) {
        App::Get<Input>().Push({.kind = InputEvent::Kind::Key, .text = name});
        Step();
        Step();
    }
    static float Speed() { return FrameClock::Instance().GetTimeScale(); }
};

class DevPanelTest : public PanelTest {
protected:
    // The settings must be changed in the constructor, which the test framework runs before SetUp,
    // so that they are in place when the game starts.
    DevPanelTest() { SetDeveloperBuild(Options().game.settings); }
};

using ReleasePanelTest = PanelTest;

TEST_F(ReleasePanelTest, APlayersBuildHasNoWayToThePanelNorToTheSpeedKeys) {
    Start(false);
    // The panel exists even in a player's build, so the checks below show that it refuses to open
    // and not merely that it is absent.
    ASSERT_TRUE(DevGUIRenderer::Instance().IsBuilt());
    for (const char* key : {"F12", ".", ".", ",", "M", "/"})
        Key(key);
    EXPECT_FALSE(DevGUIRenderer::Instance().IsOpen);
    EXPECT_EQ(Speed(), 1);
    // Calling the manager directly skips the keyboard: the refusal must hold in Toggle too, not
    // just in the key handling.
    DevelopeManager::Find()->Toggle();
    EXPECT_FALSE(DevGUIRenderer::Instance().IsOpen);
}

TEST_F(DevPanelTest, ADeveloperBuildOpensThePanelAndTheKeysSetTheSpeedWithinBounds) {
    Start(true);
    Key("F12");
    EXPECT_TRUE(DevGUIRenderer::Instance().IsOpen);
    Key(".");
    EXPECT_EQ(Speed(), 2);
    // One press has already brought the speed from 1 to 2. Ten more would pass the upper bound, so
    // the speed has to stop at it.
    for (int i = 0; i < 10; ++i)
        Key(".");
    EXPECT_EQ(Speed(), DevelopeManager::kMaxTimeScale);
    Key("M");
    EXPECT_FLOAT_EQ(Speed(), 0.1f);
    // The steps down start from the 0.1 that M has set, and ten of them must end at the lower
    // bound and never at zero or below.
    for (int i = 0; i < 10; ++i)
        Key(",");
    EXPECT_FLOAT_EQ(Speed(), DevelopeManager::kMinTimeScale);
    Key("/");
    EXPECT_EQ(Speed(), 1);
    Key("F12");
    EXPECT_FALSE(DevGUIRenderer::Instance().IsOpen);
}

TEST_F(DevPanelTest, TheKeysDoNothingWhileAFieldHasTheKeyboard) {
    Start(true);
    App::Get<Input>().BeginTextEntry({100, 100});
    for (const char* key : {"F12", ".", "M"})
        Key(key);
    EXPECT_EQ(Speed(), 1);
    EXPECT_FALSE(DevGUIRenderer::Instance().IsOpen);
    // Once the field gives the keyboard back, the same M key works again, which shows that the
    // earlier presses were held off by the text entry and by nothing else.
    App::Get<Input>().EndTextEntry();
    Key("M");
    EXPECT_FLOAT_EQ(Speed(), 0.1f);
}

TEST_F(DevPanelTest, TheManualSaveWritesEveryRecordBeforeItReports) {
    Start(true);
    const std::filesystem::path folder = Options().game.dataFolder;
    const std::vector<std::string> records{"ArchiveKeyUserData",
                                           "SettingModel",
                                           "HallDecorationUserData",
                                           "UserDataModel",
                                           "PcGameUserData",
                                           "CustomerUserData",
                                           "StaffUserData",
                                           "DailyUserData",
                                           "AchievementUserData",
                                           "ExpatriatesUserData",
                                           "InBagItemUserData",
                                           "GuideUserData",
                                           "ESportsUserData",
                                           "VipRoomUserData",
                                           "TeamMemberUserData",
                                           "ESportsMatchUserData",
                                           "TutorialMissionUserData",
                                           "GameAccelUserData",
                                           "HallOutSideUserData",
                                           "InGameStatistics",
                                           "MOBAUserData",
                                           "SubbranchUserData",
                                           "SubbranchShopManagerUserData"};
    Wait(2);
    for (const std::string& record : records)
        std::filesystem::remove(folder / record);
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("手动存档"));
    // No frame has passed: the files are there as the toast says.
    for (const std::string& record : records) {
        EXPECT_TRUE(std::filesystem::exists(folder / record)) << record;
        EXPECT_GT(std::filesystem::file_size(folder / record), 0u) << record;
    }
    Sees("存档成功");
}

TEST_F(DevPanelTest, TheLogViewerHearsTheLinesAsTheyCome) {
    Start(true);
    const Ref<DevelopeManager> manager = DevelopeManager::Find();
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("打开LogViewer"));
    EXPECT_TRUE(manager->IsLogViewerOpen());
    // The viewer takes the place of the panel: opening it closes the panel, though both belong to
    // the same manager.
    EXPECT_FALSE(manager->IsOpen());
    LogInfo("the cafe opens its doors");
    const auto lines = manager->GetLogLines().Copy();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "the cafe opens its doors");
    Step();
    Sees("the cafe opens its doors");
    // A line that colours itself is drawn in its colour, not with its tags; the close button beside it reads
    // its caption plainly.
    LogInfo("<Color=green>a guest sits down</Color>");
    Step();
    // These point into the live node tree and are good only while the nodes are. They are set and
    // read with no Step in between, as a frame could rebuild the lines.
    const Text* coloured = nullptr;
    const Text* close = nullptr;
    WalkTexts(manager->GetNode(), [&](const Text& text) {
        // The raw text keeps its tags, so the line is found by its full source string; whether the
        // tags are drawn as colour is what IsRich tells.
        if (text.GetText() == "<Color=green>a guest sits down</Color>")
            coloured = &text;
        else if (text.GetText() == ToLanguage("关闭"))
            close = &text;
    });
    ASSERT_NE(coloured, nullptr);
    EXPECT_TRUE(coloured->IsRich());
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->IsRich());
}

TEST_F(DevPanelTest, PanelFieldsTakeAnyScriptAndReportEveryEdit) {
    Start(true);
    std::vector<std::string> heard;
    // An empty path names no folder, so the field goes straight onto the root page. It is appended
    // after what the page already holds, which is why its index below is the last one.
    Develope::DevViewMaker::AddContent(
        "",
        std::make_shared<DevInput>("field", [&heard](const std::string& text) { heard.push_back(text); }));
    Key("F12");
    const auto& root = static_cast<const Develope::DevPannel&>(*DevGUIRenderer::Instance().root);
    const int index = static_cast<int>(root.GetContents().size()) - 1;
    const GuiRect cell = root.GetRect(index);
    // The cell's rectangle is measured within the page. To tap its middle on the screen, the
    // sideways scroll is taken off x and the top of the scroll area is added to y.
    Tap(Vec2(cell.x + cell.width / 2 - root.scrollPos.x, cell.y + root.ScrollViewY + cell.height / 2));
    Type("2");
    Type("5");
    Type("名字 ÉÑ 😀");
    // Typing a string of several characters may report more than one edit, so the first two
    // reports are checked by position and the final text by the last report.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0], "2");
    EXPECT_EQ(heard[1], "25");
    EXPECT_EQ(heard.back(), "25名字 ÉÑ 😀");
    // Cyrillic, Korean and Japanese come whole, each after what was there.
    std::string expected = heard.back();
    for (const char* words : {"Кафе", "피시방", "ネットカフェ"}) {
        Type(words);
        expected += words;
        EXPECT_EQ(heard.back(), expected);
    }
}

TEST_F(DevPanelTest, EveryButtonOfEveryPageCanBePressedWithoutAnError) {
    Start(true);
    Key("F12");
    // The number is copied before the sweep, since the record itself changes while the buttons are
    // pressed.
    const int mission = GameDataManager::TutorialMissionUserData().CurrentMissionOrder;
    Play("panelsweep\ndismiss");
    // The tutorial-mission chain moved on, and the e-sports switches are flipped.
    EXPECT_GT(GameDataManager::TutorialMissionUserData().CurrentMissionOrder, mission);
    EXPECT_TRUE(DevelopeGameSettings::Instance()._isMOBAGameGod);
    EXPECT_TRUE(DevelopeGameSettings::Instance()._isMOBAGameTacticsGod);
    EXPECT_EQ(DevelopeGameSettings::Instance().MOBAForceQTE_, 0);
    EXPECT_EQ(GameDataManager::HallOutSideUserData().Level, 1);
    // A sample of what the buttons did: the last coin button on the page gives endless coins.
    EXPECT_GE(GoodsBagUtility::Coin().GetGoodsCount(), 1000000);
    // Coins are cleared first because the sweep leaves a large sum. From exactly 0 the button for
    // 100 must give exactly 100, which an addition to an unknown amount would not show.
    Play("panel \"资源/清空金币\"\nexpect goods_gold == 0\npanel \"资源/增加金币 100\"\nexpect goods_gold == "
         "100");
    // The sweep also presses whatever changes the speed, so the key that restores normal speed is
    // tried from the state it leaves.
    Key("/");
    EXPECT_EQ(Speed(), 1);
}

/// Every page below this one, itself first.
void CollectPages(const std::shared_ptr<Develope::IDevGUIContainer>& page,
                  std::vector<std::shared_ptr<Develope::IDevGUIContainer>>& out) {
    // The walk goes depth first and keeps no record of pages seen. It ends because a way back
    // gives no next page; a link that returned a page above it would make the recursion endless.
    out.push_back(page);
    for (const auto& element : page->GetContents())
        if (const auto link = std::dynamic_pointer_cast<Develope::IDevGUILinkerCommand>(element))
            if (const auto next = link->NextPannel())
                CollectPages(next, out);
}

/// A page is drawn with its captions in the tester's language: a caption that names no text is an error,
/// which the step reports.
TEST_F(DevPanelTest, EveryPageIsDrawnWithATextForEachCaption) {
    Start(true);
    Key("F12");
    std::vector<std::shared_ptr<Develope::IDevGUIContainer>> pages;
    CollectPages(DevGUIRenderer::Instance().root, pages);
    // Guards the loop below: if the walk found only the root, the test would pass while drawing
    // almost nothing.
    ASSERT_GT(pages.size(), 10u);
    for (const auto& page : pages) {
        // Setting the page only selects it. The captions are looked up when the next step draws
        // it, so each page needs its own Step, and the page's name tells which one failed.
        DevGUIRenderer::Instance().SetPannel(page);
        EXPECT_NO_THROW(Step()) << page->NameID();
    }
}

/// A caption on the panel reads these words.
bool CaptionShown(std::string_view words) {
    // The whole shown text has to match, so "Back" is not found inside a longer caption.
    for (const Ref<Node>& caption : Sight::FindShown("Caption"))
        if (const Ref<Text> text = caption->Get<Text>(); text && text->GetShownText() == words)
            return true;
    return false;
}

/// The way back that every page starts with, and the log viewer's way out, read in the tester's language.
TEST_F(DevPanelTest, TheWaysBackAndOutAreInTheTestersLanguage) {
    Start(true);
    LanguageManager::Instance().ChangeLanguage(MultiLanguageType::English);
    Key("F12");
    // Buttons are pressed by their fixed names, not by their captions, so the Chinese name still
    // works while the panel reads in English.
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("包间"));
    Step();
    const auto shown = CaptionShown;
    EXPECT_TRUE(shown("Back"));
    EXPECT_FALSE(shown("返回"));
    // Paths start at the root whichever page is on show, so this button is reached although a
    // sub-page is open.
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("打开LogViewer"));
    Step();
    EXPECT_TRUE(shown("Close"));
}

/// The language page and its buttons are named in words, in every language, and not by their ids.
TEST_F(DevPanelTest, TheLanguagePageAndItsButtonsReadAsWords) {
    Start(true);
    Key("F12");
    for (const auto& [language, code] : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language);
        // The previous round ended on the language page, so the panel goes back to the root, where
        // the caption of the link to that page can be read again.
        DevGUIRenderer::Instance().SetPannel(DevGUIRenderer::Instance().root);
        Step();
        EXPECT_FALSE(CaptionShown("lan")) << code;
        ASSERT_TRUE(DevGUIRenderer::Instance().Press("lan")) << code;
        Step();
        // The button for Chinese is named "ch" and not by its entry in the table, so that one id
        // is replaced before the search. The others use their code as their name.
        for (const auto& [other, id] : kLanguageCodes)
            EXPECT_FALSE(CaptionShown(other == MultiLanguageType::Chinese ? "ch" : id)) << code << ": " << id;
    }
}

/// A switch on any page reads its state as a word of the tester's language, and the ad-free line follows
/// its button.
TEST_F(DevPanelTest, EverySwitchReadsItsStateAsAWord) {
    Start(true);
    Key("F12");
    std::vector<std::shared_ptr<Develope::IDevGUIContainer>> pages;
    CollectPages(DevGUIRenderer::Instance().root, pages);
    for (const MultiLanguageType language : {MultiLanguageType::English, MultiLanguageType::Russian}) {
        LanguageManager::Instance().ChangeLanguage(language);
        for (const auto& page : pages) {
            DevGUIRenderer::Instance().SetPannel(page);
            Step();
            for (const Ref<Node>& caption : Sight::FindShown("Caption"))
                if (const Ref<Text> text = caption->Get<Text>())
                    for (const char* raw : {"True", "False"})
                        EXPECT_EQ(text->GetShownText().find(raw), std::string::npos)
                            << page->NameID() << ": " << text->GetShownText();
        }
    }
    LanguageManager::Instance().ChangeLanguage(MultiLanguageType::English);
    DevGUIRenderer::Instance().SetPannel(DevGUIRenderer::Instance().root);
    Step();
    EXPECT_TRUE(CaptionShown("Ad-free (off)"));
    // The name of the button carries no state, so one path serves whether the switch is on or off;
    // only the caption changes.
    ASSERT_TRUE(DevGUIRenderer::Instance().Press("免广告"));
    Step();
    EXPECT_TRUE(CaptionShown("Ad-free (on)"));
}

} // namespace
} // namespace quorin
