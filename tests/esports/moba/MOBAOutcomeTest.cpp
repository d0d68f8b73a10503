/*
 * Plays a scripted match down to a defeat and compares what the player was told with what the
 * match model recorded, then checks how the commentary lines end in each language of
 * kLanguageCodes. The first test watches the model while the last turn runs, and only afterwards
 * reads the dialogue history, the turn outcomes and the defeat tip. The second needs no match,
 * since it gathers text ids and looks them up. Both turn ids into words with ToLanguage, so the
 * language set at that moment decides what is compared.
 */
#include "config/moba/NewMOBAGameSettings.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/widgets/MOBADialogueBox.h"
#include "esports/moba/window/Window_MOBA.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace quorin {
namespace {

using MOBAOutcomeTest = GameTest;

// Searches for each id's translation as a part of a spoken line, so words around it do no harm.
// The ids are translated now, so the language must still be the one the lines were spoken in.
bool SaidAny(const std::deque<std::string>& said, const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        for (const std::string& line : said)
            if (line.find(ToLanguage(id)) != std::string::npos)
                return true;
    return false;
}

/// The first tournament's first stage, its tactics won and both games lost: the team leads into the last
/// turn and keeps the lead for a while, but the rivals run faster and pass it just before the end. The
/// last turn's paces no longer change, so its commentary tells of the chase, never that victory is in
/// sight, and the defeat names the games that lost it.
TEST_F(MOBAOutcomeTest, ALeadThatIsAboutToBeLostIsToldAsAChaseAndTheDefeatNamesWhatLostIt) {
    Play("enter\ndismiss\nopen Pop_ESportsSelectMatch\ntap Enter\ntap Start\ntactic win\nquicktime lose\n"
         "quicktime lose");
    MOBAController& match = MOBAController::Instance();
    bool ledInTheLastTurn = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            // The condition also records: one poll that finds blue ahead in the last turn sets the
            // flag for good, even though red has passed it by the end.
            const MOBAModel& model = match.model();
            if (model.isGameRunning.Get() && model.gameTurn.Get() == MOBAGameTurnState::Turn3_Running &&
                model.blueProgress.Get() > model.redProgress.Get())
                ledInTheLastTurn = true;
            return !model.isGameRunning.Get();
        },
        120));
    ASSERT_TRUE(ledInTheLastTurn) << "the case to show: a lead in the last turn that is lost";
    ASSERT_FALSE(match.model().GetIfBlueProgressBigger());

    const NewMOBAGameSetting& lines = GameDataManager::MOBAGameSetting();
    const std::deque<std::string>& said = match.GetWindow()->Dialogue()->History();
    EXPECT_FALSE(SaidAny(said, lines.MOBATextBoradTurn3Blue)) << "the commentary spoke of a victory";
    EXPECT_TRUE(SaidAny(said, {"Commentary_Turn3_RedCatching_1", "Commentary_Turn3_RedCatching_2",
                               "Commentary_Turn3_RedCatching_3", "Commentary_Turn3_RedCatching_4",
                               "Commentary_Turn3_RedCatching_5"}))
        << "the lead that was being lost went untold";

    const std::vector<MOBATurnOutcome>& outcomes = match.model().turnOutcomes;
    // Fatal on a mismatch, because the indexing below needs all three entries.
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].game, "UI_MOBA_Game_Tactics");
    EXPECT_EQ(outcomes[0].result, MOBAGameTacticsResult::PlayerWin);
    const std::string tip = Until("Result/Normal/Panel/Lose/Tips").Get<Text>()->GetText();
    EXPECT_EQ(tip.find(ToLanguage(outcomes[0].game)), std::string::npos) << tip;
    // Entries 1 and 2 hold turns 2 and 3, the two lost quicktime games. The tip must name both,
    // while the tactics game in entry 0 was won and must stay out of it.
    for (std::size_t turn = 1; turn < 3; ++turn) {
        EXPECT_EQ(outcomes[turn].turn, static_cast<int>(turn) + 1);
        EXPECT_EQ(outcomes[turn].result, MOBAGameTacticsResult::EnemyWin);
        EXPECT_NE(tip.find(ToLanguage(outcomes[turn].game)), std::string::npos) << tip;
    }
    Play("until Leave 30\ntap Leave\ngone Window_MOBA 10");
}

/// Every line of commentary is a sentence, closed as one in every language.
TEST_F(MOBAOutcomeTest, EveryLineOfCommentaryEndsAsASentenceInEveryLanguage) {
    Play("load");
    const NewMOBAGameSetting& settings = GameDataManager::MOBAGameSetting();
    std::vector<std::string> ids{"战术失败", "平局", "战术胜利"};
    for (const std::vector<std::string>* lines :
         {&settings.MOBATextBoradTurn1Blue, &settings.MOBATextBoradTurn1Red, &settings.MOBATextBoradTurn2Blue,
          &settings.MOBATextBoradTurn2Red, &settings.MOBATextBoradTurn3Blue, &settings.MOBATextBoradTurn3Red})
        ids.insert(ids.end(), lines->begin(), lines->end());
    // Builds ten ids, from Commentary_Turn3_RedCatching_1 to Commentary_Turn3_BlueCatching_5.
    for (const char* chase : {"Red", "Blue"})
        for (int line = 1; line <= 5; ++line)
            ids.push_back(std::string("Commentary_Turn3_") + chase + "Catching_" + std::to_string(line));
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        for (const std::string& id : ids) {
            const std::string line = ToLanguage(id);
            // Compares whole endings rather than a last char, since marks such as "。" take several
            // bytes in UTF-8. An empty line has none of these endings and fails too.
            const bool closed = std::ranges::any_of(std::array{".", "!", "?", "…", "。", "！", "？"},
                                                    [&line](const char* end) { return line.ends_with(end); });
            EXPECT_TRUE(closed) << language.code << " " << id << ": " << line;
        }
    }
}

} // namespace
} // namespace quorin
