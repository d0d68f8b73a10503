#include "esports/moba/widgets/MOBAEventFirstNormalView.h"
#include "config/moba/NewMOBAEvts.h"
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "core/language/ToLanguage.h"
#include "engine/assets/Assets.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "save/GameDataManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quorin {
namespace {

class MOBAEventFirstNormalViewTest : public GameTest {};

/// The answers of each board as the match puts them up: the three of every tactic, and the four runes of
/// the ladder's opening at the highest level that a rune reaches.
std::vector<std::vector<std::string>> EveryBoardsAnswers() {
    std::vector<std::vector<std::string>> boards;
    for (const NewMOBAEvt& event : GameDataManager::NewMOBAEvts().DesList())
        boards.push_back(
            {ToLanguage(event.WinButton), ToLanguage(event.DrawButton), ToLanguage(event.DefeatButton)});
    std::vector<std::string> runes;
    for (const MOBARuneEnum rune : EnumValues<MOBARuneEnum>())
        runes.push_back(MOBATacticsBoard::RuneAnswer(rune, 20, 20));
    boards.push_back(runes);
    return boards;
}

/// Every answer of every board is drawn at the answers' own size in every language: a long one takes a
/// second line, and none is shrunk below its neighbours, nor has a word split, to fit its button.
TEST_F(MOBAEventFirstNormalViewTest, EveryAnswerFitsItsButtonAtTheBoardsSizeInEveryLanguage) {
    Play("load");
    Node& stage = Node::Create("BoardTestStage");
    stage.Add<Canvas>().SetFollowsCamera(true);
    Text& word = Node::Create("Word", Ref<Node>(stage)).Add<Text>();
    for (const LanguageCode& language : kLanguageCodes) {
        LanguageManager::Instance().ChangeLanguage(language.language);
        // These two break a line between any two characters.
        const bool breaksAtBlanks = language.language != MultiLanguageType::Chinese &&
                                    language.language != MultiLanguageType::Japanese;
        for (const std::vector<std::string>& answers : EveryBoardsAnswers()) {
            Node& board =
                App::Get<Assets>().GetTemplate("MOBAEventQTEStartView").Instantiate(Ref<Node>(stage));
            const Ref<MOBAEventFirstNormalView> view =
                MOBAFactory::CreateFromTemplate<MOBAEventFirstNormalView>(
                    "MOBAEventFirstNormalView", board.Get<MOBAEventQTEStartView>()->GameSlot());
            ASSERT_TRUE(view);
            view->SetResetAllButton();
            for (std::size_t index = 0; index < answers.size(); ++index)
                view->SetButton(static_cast<int>(index), answers[index], {});
            Step();
            for (std::size_t index = 0; index < answers.size(); ++index) {
                const Node& button = *view->GetNode().Find("Answers/Answer" + std::to_string(index + 1));
                ASSERT_TRUE(button.IsActive());
                const Text& label = *button.Find("Text")->Get<Text>();
                const Vec2 room = label.GetNode().GetSize();
                const std::string what = std::string(language.code) + ": \"" + answers[index] + "\"";
                EXPECT_LE(label.GetPreferredHeight(), room.y + 0.5f) << what << " needs more lines";
                if (!breaksAtBlanks)
                    continue;
                word.SetFontSize(label.GetFontSize());
                std::istringstream words(answers[index]);
                for (std::string piece; words >> piece;) {
                    word.SetText(piece);
                    EXPECT_LE(word.GetPreferredWidth(), room.x + 0.5f)
                        << what << ": " << piece << " is split";
                }
            }
            board.Destroy();
            Step();
        }
    }
}

} // namespace
} // namespace quorin
