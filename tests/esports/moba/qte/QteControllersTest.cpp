/*
 * Plays the match's four quick games through their controllers and checks what they report, show
 * and leave behind. A test finds the controller by rune, opens its view under a stage node, starts
 * it, and then lets time pass, taps a button or sets the model directly. The controllers and their
 * models outlive a view, so each game has to begin with its state put back. A test that opens
 * several games in a row clears each view before the next. The strip over a game and the banner
 * after it are tested on their own, without a match.
 */
#include "config/esports/TeamMemberCfgs.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAQTEHandle_TemplateBackground.h"
#include "esports/moba/qte/MOBAQteRegistry.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/qte/baron/MOBAHanlde_BaronGame.h"
#include "esports/moba/qte/baron/MOBAQteBaronGameController.h"
#include "esports/moba/qte/grass/MOBAHandle_GrassGame_Grass.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameController.h"
#include "esports/moba/qte/turret/MOBAQteTurretGameController.h"
#include "esports/moba/qte/ult/MOBAHandle_UltGame.h"
#include "esports/moba/qte/ult/MOBAQteUltGameController.h"
#include "playtest/Sight.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"
#include "ui/buttons/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

namespace quorin {
namespace {

class QteControllersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play("load");
        Node& stage = Node::Create("QteTestStage");
        stage.Add<Canvas>().SetFollowsCamera(true);
        // The buttons are tapped by screen position, which needs a raycaster on the canvas.
        stage.Add<Raycaster>();
        m_Stage = Ref<Node>(stage);
    }

    /// Opens the rune's game and starts it; the reports land in `reports`.
    IMOBAQteController& Open(MOBARuneEnum rune, std::shared_ptr<std::vector<bool>> reports) {
        IMOBAQteController* controller = MOBAQteRegistry::Find(rune);
        EXPECT_TRUE(controller);
        controller->OpenView(m_Stage, MOBAQTEInitArgs(0.5f, false, rune, nullptr, nullptr),
                             Callback<bool>::Unowned([reports](bool won) { reports->push_back(won); }));
        // One frame passes between opening and starting, so the view is set up when the game
        // begins.
        Step();
        controller->StartGame();
        return *controller;
    }

    Ref<Node> m_Stage;
};

/// The sprites that a look dresses its rig in.
std::set<std::string> SpritesOf(const Node& look) {
    std::set<std::string> sprites;
    // A node may have no renderer, or one with no sprite; both are passed over, but their children
    // are still visited. The result is a set, so a sprite used by several parts counts once.
    if (const Ref<SpriteRenderer> part = look.Get<SpriteRenderer>(); part && !part->GetSpriteName().IsEmpty())
        sprites.insert(part->GetSpriteName().name);
    for (const auto& child : look.Children())
        sprites.merge(SpritesOf(*child));
    return sprites;
}

TEST_F(QteControllersTest, EveryGameLeftAloneIsLostReportedOnceAndCleared) {
    for (const MOBARuneEnum rune : EnumValues<MOBARuneEnum>()) {
        SCOPED_TRACE(EnumName(rune));
        const auto reports = std::make_shared<std::vector<bool>>();
        IMOBAQteController& game = Open(rune, reports);
        EXPECT_EQ(game.RuneTyoe(), rune);
        ASSERT_TRUE(game.GetRoot());
        ASSERT_TRUE(WaitFor([&] { return !reports->empty(); }, 20));
        // The extra three seconds give a second report time to show itself and the view time to
        // go. The list is then compared whole, so a repeated loss fails as surely as a win.
        Wait(3);
        EXPECT_EQ(*reports, std::vector<bool>{false});
        EXPECT_FALSE(game.GetRoot()) << "the view goes once the game has reported";
        EXPECT_EQ(m_Stage->ChildCount(), 0);
    }
}

TEST_F(QteControllersTest, AGameWhoseWindowWentAwayActsNoMore) {
    const auto reports = std::make_shared<std::vector<bool>>();
    Open(MOBARuneEnum::coordination, reports);
    Wait(0.5);
    MOBAQteBaronGameModel& model = MOBAQteBaronGameController::Instance().model();
    // The beast's health falls without the player doing anything. Being below 100 proves that the
    // tick was running before the stage is taken away; otherwise the unchanged health below would
    // prove nothing.
    ASSERT_LT(model.hpPercent, 100);
    m_Stage->Destroy();
    Step();
    const float health = model.hpPercent;
    Wait(5);
    EXPECT_EQ(model.hpPercent, health) << "its tick ended with its view";
    EXPECT_TRUE(reports->empty());

    // The next game starts clean.
    Node& stage = Node::Create("QteTestStage");
    // The stage from SetUp was destroyed above, so the next game needs a new one. It gets no
    // raycaster, since nothing is tapped here.
    stage.Add<Canvas>().SetFollowsCamera(true);
    m_Stage = Ref<Node>(stage);
    Open(MOBARuneEnum::coordination, reports);
    // The model is the same object that stopped part of the way down. No frame has passed since
    // the start, so its health must read exactly 100.
    EXPECT_EQ(model.hpPercent, 100);
    ASSERT_TRUE(WaitFor([&] { return !reports->empty(); }, 10));
    EXPECT_EQ(*reports, std::vector<bool>{false});
}

TEST_F(QteControllersTest, ABushGameStartsWithAShakeWhateverTheLastOneLeft) {
    // The second round is the one that matters: it opens on the model that the first game left.
    // The delay timer must be 0 after a game and a bush must shake within a frame of the next
    // start.
    for (int game = 0; game < 2; ++game) {
        const auto reports = std::make_shared<std::vector<bool>>();
        Open(MOBARuneEnum::consciousness, reports);
        Step();
        EXPECT_TRUE(MOBAQteGrassGameController::Instance().model().shakingGrass) << game;
        ASSERT_TRUE(WaitFor([&] { return !reports->empty(); }, 10));
        EXPECT_EQ(MOBAQteGrassGameController::Instance().model().grassShakingDelayTimer, 0);
    }
}

/// The buttons of the games that are won by a tap at the right moment, and what each press sets.
struct TimedButton {
    MOBARuneEnum rune;
    const char* button;
    // Reads the controller's model when called, so one entry serves before and after the press.
    std::function<bool()> pressed;
};

std::vector<TimedButton> TimedButtons() {
    // The bush game has no entry, since it is played by picking a bush and not by timing one
    // button. Its picks have a test of their own.
    return {
        {MOBARuneEnum::coordination, "SmiteButton",
         [] { return MOBAQteBaronGameController::Instance().model().isClicked; }},
        {MOBARuneEnum::support, "JumpButton",
         [] { return MOBAQteTurretGameController::Instance().model().isPlayerInTowerRange.Get(); }},
        {MOBARuneEnum::operation, "StasisButton",
         [] { return MOBAQteUltGameController::Instance().model().hasClicked; }},
    };
}

TEST_F(QteControllersTest, TheButtonsAnswerOnceTheMatchHasHiddenAndShownTheGame) {
    for (const TimedButton& c : TimedButtons()) {
        SCOPED_TRACE(c.button);
        IMOBAQteController* game = MOBAQteRegistry::Find(c.rune);
        // These games are left before they end, so an empty callback is enough: nothing here waits
        // for a report.
        game->OpenView(m_Stage, MOBAQTEInitArgs(0.5f, false, c.rune, nullptr, nullptr), {});
        // As the match does while its intro plays.
        game->GetRoot()->SetActive(false);
        Step();
        game->GetRoot()->SetActive(true);
        game->StartGame();
        Step();
        Tap(c.button);
        EXPECT_TRUE(c.pressed());
        // The view is cleared before the next button's game opens on the same stage.
        game->GetRoot()->Destroy();
        Step();
    }
}

TEST_F(QteControllersTest, TheButtonsAnswerAsTheFingerGoesDownNotWhenItIsLifted) {
    for (const TimedButton& c : TimedButtons()) {
        SCOPED_TRACE(c.button);
        IMOBAQteController* game = MOBAQteRegistry::Find(c.rune);
        game->OpenView(m_Stage, MOBAQTEInitArgs(0.5f, false, c.rune, nullptr, nullptr), {});
        game->StartGame();
        Step();
        // The point may be missing if the button is hidden or covered, so it is checked before
        // use. Events count their y the other way from tap points, hence the flip when it is sent.
        const std::optional<Vec2> at = FindTapPoint(c.button);
        ASSERT_TRUE(at);
        // A mouse's click is held for about a tenth of a second: the moment is the press.
        Send({.kind = InputEvent::Kind::PointerDown, .position = Sight::FlipY(*at)});
        Step();
        EXPECT_TRUE(c.pressed()) << "the finger is still down";
        // The finger is lifted before the view goes, so that the next button starts with no press
        // still held.
        Send({.kind = InputEvent::Kind::PointerUp, .position = Sight::FlipY(*at)});
        game->GetRoot()->Destroy();
        Step();
    }
}

TEST_F(QteControllersTest, TheTowerShowsItsLossesInThreeStagesAndAHitMaySkipOne) {
    // Tower health after each hit, and whether the cracks, the breach and the rubble show then.
    struct Stage {
        float health;
        bool cracks, breach, down;
    };
    // The first game meets every stage: nothing at 80, cracks at 60, cracks and breach at 30,
    // rubble alone at 0. The second falls from 70 to 20 in one hit, so the cracks must appear
    // together with the breach although their own stage was skipped.
    const std::vector<std::vector<Stage>> games = {
        {{80, false, false, false},
         {60, true, false, false},
         {30, true, true, false},
         {0, false, false, true}},
        {{70, false, false, false}, {20, true, true, false}},
    };
    for (const std::vector<Stage>& game : games) {
        const auto reports = std::make_shared<std::vector<bool>>();
        Open(MOBARuneEnum::support, reports);
        const Ref<Node> root = MOBAQteTurretGameController::Instance().GetRoot();
        ASSERT_TRUE(root);
        const Ref<Node> turret = root->Find("Field/Turret");
        for (const Stage& step : game) {
            SCOPED_TRACE(step.health);
            // No frame passes before the checks: the view has to follow the health within the call
            // that sets it.
            MOBAQteTurretGameController::Instance().model().enemyHPPercent100.Set(step.health);
            EXPECT_EQ(turret->IsActive(), !step.down);
            // A fallen tower is hidden whole, so the state of the cracks and the breach under it
            // no longer matters.
            if (!step.down) {
                EXPECT_EQ(turret->Find("Cracks")->IsActive(), step.cracks);
                EXPECT_EQ(turret->Find("Breach")->IsActive(), step.breach);
            }
            EXPECT_EQ(root->Find("Field/Rubble")->IsActive(), step.down);
        }
        root->Destroy();
        Step();
    }
}

TEST_F(QteControllersTest, TheJunglersMarkSitsOnTheBaronUntilItFalls) {
    const auto reports = std::make_shared<std::vector<bool>>();
    Open(MOBARuneEnum::coordination, reports);
    const Ref<Node> root = MOBAQteBaronGameController::Instance().GetRoot();
    ASSERT_TRUE(root);
    const Ref<Node> token = root->Find("Field/Token");
    ASSERT_TRUE(token);
    Wait(1);
    EXPECT_TRUE(token->IsActive()) << "marked from the start";
    const Ref<MOBAHanlde_BaronGame> view = root->Get<MOBAHanlde_BaronGame>();
    // The amount is given to the view directly, without waiting for the game to wear the beast
    // down. At 5 the mark must still be there; only 0 takes it away.
    view->SetHPAmount(5);
    EXPECT_TRUE(token->IsActive());
    view->SetHPAmount(0);
    EXPECT_FALSE(token->IsActive()) << "gone with the beast";
    root->Destroy();
    Step();
}

TEST_F(QteControllersTest, TheStripShowsTheDifficultyAndTheRuneValuesOnlyInTheLadder) {
    // The percentage runs from 200 down to 100 as the degree rises: 0.5 gives 200 - 50 = 150. A
    // degree of 0.999 gives 100.1, which is shown as a whole 100.
    const struct {
        float degree;
        int percent;
    } degrees[] = {{0, 200}, {0.5f, 150}, {1, 100}, {0.999f, 100}};
    for (const auto& d : degrees)
        EXPECT_EQ(MOBAQTEHandle_TemplateBackground::HardPercent(d.degree), d.percent) << d.degree;

    // The last four numbers are the rune values, different for each rune and each side.
    // Consciousness must show 3 for ours and 7 for theirs, so a value taken from the wrong rune or
    // the wrong person is noticed.
    const auto ours = std::make_shared<MOBALadderPersonModel>(true, "Ours", 500, 100, 1, 2, 3, 4);
    const auto theirs = std::make_shared<MOBALadderPersonModel>(false, "Theirs", 500, 100, 5, 6, 7, 8);
    for (const bool isLadder : {false, true}) {
        SCOPED_TRACE(isLadder);
        Node& strip = App::Get<Assets>().GetTemplate("QteStrip").Instantiate(m_Stage);
        strip.Get<MOBAQTEHandle_TemplateBackground>()->InitBackground(
            MOBAQTEInitArgs(0.25f, isLadder, MOBARuneEnum::consciousness, ours, theirs));
        // A degree of 0.25 reads as 200 - 25 = 175.
        EXPECT_NE(strip.Find("Hard/Label")->Get<Text>()->GetText().find("175%"), std::string::npos);
        EXPECT_EQ(strip.Find("Ladder")->IsActive(), isLadder);
        if (isLadder) {
            EXPECT_EQ(strip.Find("Ladder/Ours")->Get<Text>()->GetText(),
                      MOBAQTEHandle_TemplateBackground::GetPropery(MOBARuneEnum::consciousness, true, 3));
            EXPECT_EQ(strip.Find("Ladder/Theirs")->Get<Text>()->GetText(),
                      MOBAQTEHandle_TemplateBackground::GetPropery(MOBARuneEnum::consciousness, false, 7));
        }
        strip.Destroy();
        Step();
    }
}

/// The difficulty names its floor, so that the easiest game's "100" is not read as the hardest; in every
/// language it fits its pill, which the ladder's rune values leave no wider.
/// The hardest degree names the floor beside its own; the easiest says that it is the easiest, rather than
/// "100 %" beside "easiest 100 %".
TEST_F(QteControllersTest, TheStripsDifficultyFitsItsPillInEveryLanguage) {
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        for (const float degree : {0.0f, 1.0f}) {
            Node& strip = App::Get<Assets>().GetTemplate("QteStrip").Instantiate(m_Stage);
            // The ladder is on because it is the tighter layout. No persons are given, so the
            // strip has to open without them.
            strip.Get<MOBAQTEHandle_TemplateBackground>()->InitBackground(
                MOBAQTEInitArgs(degree, true, MOBARuneEnum::consciousness, nullptr, nullptr));
            Step();
            const Ref<Text> label = strip.Find("Hard/Label")->Get<Text>();
            EXPECT_FALSE(label->Overflows()) << language.code << ": " << label->GetShownText();
            // One check serves both ends: at degree 0 the label reads 200 and must name 100 as its
            // floor, and at degree 1 the 100 is its own value.
            EXPECT_NE(label->GetShownText().find("100"), std::string::npos) << language.code << ": no floor";
            if (degree == 1)
                EXPECT_EQ(label->GetShownText(), ToLanguage("UI_MOBAQTE_Hard_Easiest")) << language.code;
            strip.Destroy();
            Step();
        }
    }
}

TEST_F(QteControllersTest, TheBannerWaitsASecondForItsTapThenStaysLongerAfterAWin) {
    for (const bool isWin : {true, false}) {
        SCOPED_TRACE(isWin);
        const auto states = std::make_shared<std::vector<MOBAEventWinLoseState>>();
        const Ref<MOBA_EventWinLose> banner =
            MOBAFactory::CreateFromTemplate<MOBA_EventWinLose>("MOBA_EventWinLose", m_Stage);
        ASSERT_TRUE(banner);
        banner->PlayResultAnim(isWin, MOBARuneEnum::support,
                               Callback<MOBAEventWinLoseState>::Unowned(
                                   [states](MOBAEventWinLoseState state) { states->push_back(state); }));
        // The times add up from the start of the animation: the first tap comes at 0.5 seconds and
        // is ignored, nothing has been reported at 0.8, and the second tap comes at 1.2, past the
        // first second, and is taken.
        Wait(0.5);
        Tap(Vec2(320, 569));
        Wait(0.3);
        EXPECT_TRUE(states->empty()) << "a tap in the first second is not taken";
        Wait(0.4);
        Tap(Vec2(320, 569));
        Step();
        ASSERT_EQ(*states, std::vector{MOBAEventWinLoseState::MakeSure});
        Tap(Vec2(320, 569));
        // The banner stays 4 seconds after a win and 1 after a loss, counted from the tap that was
        // taken. It is checked 0.2 seconds before that time and 0.2 after it, so the end is pinned
        // from both sides without asking for the exact frame.
        const double stays = isWin ? 4 : 1;
        Wait(stays - 0.2);
        EXPECT_EQ(states->size(), 1u) << "a later tap changes nothing";
        Wait(0.4);
        EXPECT_EQ(*states, (std::vector{MOBAEventWinLoseState::MakeSure, MOBAEventWinLoseState::Complete}));
        banner->GetNode().Destroy();
        Step();
    }
}

TEST_F(QteControllersTest, TheWarningPopsUpWhereTheArrowWillComeAndGoesWhenItSetsOff) {
    const auto reports = std::make_shared<std::vector<bool>>();
    IMOBAQteController& game = Open(MOBARuneEnum::operation, reports);
    // Early enough to catch the pop-up animation; half a second later it must have passed into the
    // blinking one.
    Wait(0.1f);
    const Ref<Node> warning = game.GetRoot()->FindDescendant("Field/Warning");
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->IsActiveInTree());
    EXPECT_EQ(warning->Get<Animator>()->GetStateName(), MOBAHandle_UltGame::kTipOn);
    Wait(0.5f);
    EXPECT_EQ(warning->Get<Animator>()->GetStateName(), "Blink") << "it blinks once it is up";
    ASSERT_TRUE(WaitFor([&] { return !warning->IsActiveInTree(); }, 3));
    // The warning's going is tied to the model: by the time it is hidden, the countdown to the
    // arrow must have run out.
    EXPECT_LE(MOBAQteUltGameController::Instance().model().readyTime, 0);
}

/// The arrow may come from any side, the lower right too: the stasis button stands beside the field, so that
/// it hides neither the warning nor the arrow's way in.
TEST_F(QteControllersTest, TheStasisButtonHidesNoPartOfTheArrowsField) {
    const auto reports = std::make_shared<std::vector<bool>>();
    IMOBAQteController& game = Open(MOBARuneEnum::operation, reports);
    Wait(0.1f);
    const Ref<Node> field = game.GetRoot()->FindDescendant("Field");
    const Ref<Node> button = game.GetRoot()->FindDescendant("StasisButton");
    ASSERT_TRUE(field && button);
    // The whole rectangles are compared, so even a corner of the button over the field fails.
    EXPECT_FALSE(button->GetWorldRect().Overlaps(field->GetWorldRect()));
}

/// The dodge takes one press. One made so early that the stasis is over before the arrow comes is spent,
/// and the line under the field says so, readable whole, in every language; a press in time leaves it be.
TEST_F(QteControllersTest, AStasisSpentBeforeTheArrowComesIsSaidOnTheScreen) {
    // The language is shared by the whole game, so the one in use is kept and put back at the end.
    const MultiLanguageType shown = LanguageManager::Instance().Language;
    for (const auto& [language, code] : kLanguageCodes) {
        SCOPED_TRACE(code);
        LanguageManager::Instance().ChangeLanguage(language);
        for (const bool early : {true, false}) {
            const auto reports = std::make_shared<std::vector<bool>>();
            IMOBAQteController& game = Open(MOBARuneEnum::operation, reports);
            // The text belongs to this game's view, so it is fetched anew each round and not
            // touched after the view is destroyed.
            const Text& hint = *game.GetRoot()->FindDescendant("Hint")->Get<Text>();
            EXPECT_EQ(hint.GetText(), ToLanguage(MOBAHandle_UltGame::kHintText));
            // Without the cue the tap comes at the very start, long before the arrow. With it the
            // game is first brought to the arrow's coming, so the same tap is in time.
            if (!early)
                Play("cue arrow");
            Tap("StasisButton");
            // The stasis must have run out before the hint is read, since only then is an early
            // press known to be wasted; 0.2 seconds are added as a margin.
            Wait(MOBAQteUltGameController::Instance().model().goldTimeCountdown + 0.2f);
            EXPECT_EQ(hint.GetText(),
                      ToLanguage(early ? MOBAHandle_UltGame::kEarlyText : MOBAHandle_UltGame::kHintText))
                << (early ? "pressed at once" : "pressed as the arrow came");
            EXPECT_FALSE(hint.Overflows()) << hint.GetText();
            game.GetRoot()->Destroy();
            Step();
        }
    }
    LanguageManager::Instance().ChangeLanguage(shown);
}

/// The stasis button's label says what a press does; how strong the team is reads on the strip above, in
/// words, and never as the bare fraction behind it ("release 0.91").
TEST_F(QteControllersTest, TheStasisLabelSaysWhatAPressDoesAndShowsNoBareDegree) {
    for (const auto& [language, code] : kLanguageCodes) {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageManager::Instance().ChangeLanguage(language);
        IMOBAQteController* game = MOBAQteRegistry::Find(MOBARuneEnum::operation);
        ASSERT_TRUE(game);
        // 0.91 is chosen for its digits: "91" cannot come from the half second that the label does
        // show, so finding it means that the degree leaked into the text.
        game->OpenView(m_Stage, MOBAQTEInitArgs(0.91f, false, MOBARuneEnum::operation, nullptr, nullptr), {});
        Step();
        const Ref<Node> label = game->GetRoot()->FindDescendant("SkillText");
        ASSERT_TRUE(label);
        const std::string shown = label->Get<Text>()->GetText();
        // Some languages write the half second with a decimal comma, so either form will do.
        EXPECT_TRUE(shown.find("0.5") != std::string::npos || shown.find("0,5") != std::string::npos)
            << shown << ": the stasis's length";
        EXPECT_EQ(shown.find("91"), std::string::npos) << shown;
        game->GetRoot()->Destroy();
        Step();
    }
}

/// In the ladder the strip over a game sets the rune's level apart from its name, as each language writes it.
TEST_F(QteControllersTest, TheLadderStripSetsARunesLevelApartFromItsName) {
    // Our side is given level 14 and theirs 9. The table covers both sides and three ways of
    // writing: English and German put a space before the level, Chinese sets it directly after the
    // name.
    const struct {
        MultiLanguageType language;
        MOBARuneEnum rune;
        bool isPlayer;
        const char* shown;
    } cases[] = {
        {MultiLanguageType::English, MOBARuneEnum::operation, true, "Ours Skill 14"},
        {MultiLanguageType::English, MOBARuneEnum::coordination, false, "Theirs Synergy 9"},
        {MultiLanguageType::German, MOBARuneEnum::coordination, true, "Wir Teamgeist 14"},
        {MultiLanguageType::Chinese, MOBARuneEnum::operation, false, "对方 操作9"},
    };
    for (const auto& c : cases) {
        LanguageManager::Instance().ChangeLanguage(c.language);
        EXPECT_EQ(MOBAQTEHandle_TemplateBackground::GetPropery(c.rune, c.isPlayer, c.isPlayer ? 14 : 9),
                  c.shown);
    }
}

/// Whoever takes the beast, the line that says so stands clear of the hint above the pit.
TEST_F(QteControllersTest, TheBeastsOutcomeStandsClearOfTheHint) {
    const auto reports = std::make_shared<std::vector<bool>>();
    IMOBAQteController& game = Open(MOBARuneEnum::coordination, reports);
    const Ref<Node> hint = game.GetRoot()->FindDescendant("Hint");
    ASSERT_TRUE(hint);
    // Both lines are measured where they stand in the view, without playing on to either outcome.
    for (const char* outcome : {"Field/BuffWin", "Field/BuffFail"}) {
        const Ref<Node> line = game.GetRoot()->FindDescendant(outcome);
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->GetWorldRect().Overlaps(hint->GetWorldRect())) << outcome;
    }
}

/// The games draw the player's own team in its members' skins and the other side in the rivals' jersey,
/// never a guest of the hall.
TEST_F(QteControllersTest, EveryGamesFiguresWearTheTeamsSkinsOrTheRivalsJersey) {
    // A face changes with what the figure does; the jersey says whose side it is on.
    std::set<std::string> jerseys;
    // The team's jerseys are gathered from the members' own templates, so a new member or a
    // changed skin needs no change here.
    for (const TeamMemberCfg& member : GameDataManager::TeamMemberCfgs().DesList()) {
        Node& skin = App::Get<Assets>().GetTemplate(member.ItemPrefab).Instantiate();
        for (const std::string& sprite : SpritesOf(skin))
            if (sprite.ends_with("_torso"))
                jerseys.insert(sprite);
        skin.Destroy();
    }
    // The set drops duplicates, so two members sharing a jersey, or one without a torso sprite,
    // would leave it short and weaken every check below.
    ASSERT_EQ(jerseys.size(), GameDataManager::TeamMemberCfgs().DesList().size());
    struct Figure {
        const char* path;
        bool ours;
    };
    struct Case {
        MOBARuneEnum rune;
        std::vector<Figure> figures;
    };
    // The sniper at the tower is the only rival among these figures; the others must wear a
    // member's jersey.
    const Case cases[] = {
        {MOBARuneEnum::operation, {{"Field/Hero/Look", true}}},
        {MOBARuneEnum::support, {{"Field/Diver/Look", true}, {"Field/Sniper/Look", false}}},
        {MOBARuneEnum::consciousness, {{"Field/Scout/Look", true}}},
        {MOBARuneEnum::coordination,
         {{"Field/Tank/Look", true}, {"Field/Mage/Look", true}, {"Field/Jungler/Look", true}}},
    };
    for (const Case& c : cases) {
        const auto reports = std::make_shared<std::vector<bool>>();
        IMOBAQteController& game = Open(c.rune, reports);
        for (const Figure& figure : c.figures) {
            SCOPED_TRACE(EnumName(c.rune) + " " + figure.path);
            const Ref<Node> look = game.GetRoot()->FindDescendant(figure.path);
            ASSERT_TRUE(look);
            const std::set<std::string> worn = SpritesOf(*look);
            // A look that wears no sprites at all would otherwise fail further down with a
            // misleading message about jerseys.
            ASSERT_FALSE(worn.empty());
            const bool teams =
                std::ranges::any_of(worn, [&](const std::string& s) { return jerseys.contains(s); });
            // Both directions are checked, so a figure that wears neither jersey fails, and so
            // does one that wears both.
            EXPECT_EQ(teams, figure.ours) << "in a member's jersey";
            EXPECT_EQ(worn.contains("rival_torso"), !figure.ours) << "in the rivals' jersey";
        }
        // The game is left to be lost and its view to go, so the next rune opens on an empty
        // stage.
        ASSERT_TRUE(WaitFor([&] { return !reports->empty(); }, 20));
        Wait(3);
    }
}

TEST_F(QteControllersTest, AWardOnTheShakingBushShowsTheEnemyThereAndOnAStillOneShowsWhereItHid) {
    for (const bool pickShaking : {true, false}) {
        SCOPED_TRACE(pickShaking);
        const auto reports = std::make_shared<std::vector<bool>>();
        Open(MOBARuneEnum::consciousness, reports);
        MOBAQteGrassGameModel& model = MOBAQteGrassGameController::Instance().model();
        ASSERT_TRUE(WaitFor([&] { return model.shakingGrass != nullptr; }, 5));
        // The index is noted before the click, because the model may move on once a bush has been
        // picked.
        const int shaking = model.shakingGrass->index;
        // For the miss the next bush is taken, wrapping round at the end so that the last one's
        // neighbour is the first.
        const int picked = pickShaking ? shaking : (shaking + 1) % MOBAQteGrassGameModel::GRASSCOUNT;
        const auto bushes = m_Stage->GetAllInChildren<MOBAHandle_GrassGame_Grass>();
        ASSERT_EQ(bushes.size(), 5u);
        // The reveal is looked at before the view goes at the end of the frame.
        bushes[static_cast<std::size_t>(picked)]->GetNode().Get<UIButton>()->Click();
        // All five bushes are looked at, not just two: the ward may stand only on the picked one
        // and the enemy show only on the one that shook. After a hit those are the same bush,
        // after a miss they are not.
        for (const Ref<MOBAHandle_GrassGame_Grass>& bush : bushes) {
            EXPECT_EQ(bush->GetNode().Find("Ward")->IsActive(), bush->Index() == picked) << bush->Index();
            EXPECT_EQ(bush->GetNode().Find("Ambusher")->IsActive(), bush->Index() == shaking)
                << bush->Index();
            // Shown on a bush of the back row, it stays on the field, clear of the strip above.
            EXPECT_LE(bush->GetNode().Find("Ambusher")->GetWorldRect().max.y,
                      m_Stage->FindDescendant("Field")->GetWorldRect().max.y)
                << bush->Index();
        }
        // After a miss this second click lands on the right bush, yet the report must stay the
        // single loss that the first pick earned.
        bushes[static_cast<std::size_t>(shaking)]->GetNode().Get<UIButton>()->Click();
        Step();
        EXPECT_EQ(*reports, std::vector<bool>{pickShaking}) << "only the first pick counts";
    }
    // An enemy that a ward missed slips away and stays on the field, on whichever bush it hid.
    Open(MOBARuneEnum::consciousness, std::make_shared<std::vector<bool>>());
    // The flight is played on every bush directly, since a real game would show it on only one.
    // This covers the outer bushes, where the enemy is nearest to the field's edge.
    for (const Ref<MOBAHandle_GrassGame_Grass>& bush :
         m_Stage->GetAllInChildren<MOBAHandle_GrassGame_Grass>())
        bush->PlayWhenPlayerClick(false, true);
    // The enemy is measured after a second of its flight, not where it first appears.
    Wait(1);
    const Rect field = m_Stage->FindDescendant("Field")->GetWorldRect();
    for (const Ref<MOBAHandle_GrassGame_Grass>& bush :
         m_Stage->GetAllInChildren<MOBAHandle_GrassGame_Grass>()) {
        const Rect enemy = bush->GetNode().Find("Ambusher")->GetWorldRect();
        EXPECT_LE(enemy.max.y, field.max.y) << bush->Index();
        EXPECT_GE(enemy.min.x, field.min.x) << bush->Index();
        EXPECT_LE(enemy.max.x, field.max.x) << bush->Index();
    }
}

} // namespace
} // namespace quorin
