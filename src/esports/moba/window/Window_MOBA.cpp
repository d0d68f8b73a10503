/*
 * Shows one match and passes its changes on to two sets of receivers: the window's own texts, bars
 * and pins, and whatever components below it implement IMOBAMatchMapView. Opening initialises
 * those views at once and starts their simulation after a delay, a reset starts it again and
 * blanks what the last run left, and closing finishes it. The model is read during ShowMatch and
 * ShowTurn and not kept, so the caller has to call again when it changes.
 */
#include "esports/moba/window/Window_MOBA.h"

#include "config/esports/TeamMemberCfgs.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "core/language/ToLanguage.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/map/MOBATeamThumbtack.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/widgets/MOBADialogueBox.h"
#include "esports/moba/widgets/MOBAResult.h"
#include "esports/moba/window/IMOBAMatchMapView.h"
#include "esports/moba/window/MOBARivalTeams.h"
#include "save/GameDataManager.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(Window_MOBA)

namespace {

/// The team's members are esports_teamMember_1001 to _1005, in the order of their lanes.
constexpr int kFirstMember = 1001;

} // namespace

// The map becomes part of the window's own tree, which is how MapViews finds it later without a
// field for it. Without the template the slot stays as it is.
void Window_MOBA::OnCreate() {
    if (const Template* map = App::Get<Assets>().FindTemplate(kLittleMapTemplate))
        map->Instantiate(m_MapSlot);
}

// Searches the tree anew at each call, so views added or destroyed in the meantime are accounted
// for. The raw pointers own nothing: use them at once and do not keep them across frames.
std::vector<IMOBAMatchMapView*> Window_MOBA::MapViews() const {
    std::vector<IMOBAMatchMapView*> views;
    for (const Ref<IMOBAMatchMapView>& view : GetNode().GetAllInChildren<IMOBAMatchMapView>(Search::All))
        views.push_back(view.Get());
    return views;
}

void Window_MOBA::Open() {
    WindowBase::Open();
    for (IMOBAMatchMapView* view : MapViews())
        view->Init();
    const NewMOBAGameSetting& settings = GameDataManager::MOBAGameSetting();
    // Names from the settings fill the labels until ShowMatch puts in those of the match.
    SetName(ToLanguage(settings.PlayerNameInLadderGame), ToLanguage(settings.EnemyNameInLadderGame));
    // The window goes in as a parameter and not as a capture: a coroutine keeps its parameters in
    // its own frame, while captures would live in the temporary lambda, which is gone once this
    // statement ends.
    StartRoutine([](Ref<Window_MOBA> window) -> Routine {
        co_await WaitSeconds(kStartSimulateDelay);
        // Tested after the wait, since the window may have gone in the meantime.
        if (window)
            window->StartSimulate();
    }(Ref<Window_MOBA>(this)));
}

void Window_MOBA::Close() {
    for (IMOBAMatchMapView* view : MapViews())
        view->FinishSimulate();
    WindowBase::Close();
}

void Window_MOBA::StartSimulate() {
    for (IMOBAMatchMapView* view : MapViews()) {
        view->StartSimulate();
        view->UpdateGameState(ESportsMatchGameStateEnum::MOBAStart);
    }
}

void Window_MOBA::SetGameOver() {
    for (IMOBAMatchMapView* view : MapViews())
        view->UpdateGameState(ESportsMatchGameStateEnum::GameOver);
}

void Window_MOBA::SetName(const std::string& player, const std::string& enemy) {
    m_PlayerName->SetText(player);
    m_EnemyName->SetText(enemy);
}

void Window_MOBA::SetProgress(float blue, float red) {
    // The clamp is for the bars alone. The pins and the map views get the values as they came, so
    // 1.2 fills a bar to 1 but reaches the others as 1.2.
    m_BlueFill->SetFill(std::clamp(blue, 0.0f, 1.0f));
    m_RedFill->SetFill(std::clamp(red, 0.0f, 1.0f));
    m_BlueTeam->SetProgress(blue);
    m_RedTeam->SetProgress(red);
    for (IMOBAMatchMapView* view : MapViews())
        view->SetProgress(blue, red);
}

void Window_MOBA::SetAccel(MOBAGameTacticsResult result) {
    // Any other result returns here and leaves the marks of the previous tactics standing. Nil and
    // Draw are let through because they have work to do: they clear both sides.
    if (result != MOBAGameTacticsResult::Nil && result != MOBAGameTacticsResult::Draw &&
        result != MOBAGameTacticsResult::PlayerWin && result != MOBAGameTacticsResult::EnemyWin)
        return;
    // The winner of the latest tactics runs faster; neither does after a draw.
    for (const auto& [pin, faster] : {std::pair{m_BlueTeam, result == MOBAGameTacticsResult::PlayerWin},
                                      std::pair{m_RedTeam, result == MOBAGameTacticsResult::EnemyWin}}) {
        // Each pin gets one call or the other, which also wipes the mark from the tactics before.
        // After PlayerWin blue speeds up and red is cancelled; after Draw both are cancelled.
        if (faster)
            pin->SetAccel();
        else
            pin->SetCanceAccel();
    }
    for (IMOBAMatchMapView* view : MapViews())
        view->SetAccel(result);
}

void Window_MOBA::ResetScene() {
    // Comes first, so that the zero progress and the cleared acceleration below reach views that
    // have already restarted.
    StartSimulate();
    SetProgress(0, 0);
    SetAccel(MOBAGameTacticsResult::Nil);
    m_HandleBorad->Hide();
    m_Dialogue->ClearTexts();
    // Whatever a tactics board or a game left in the slot goes with the old run.
    for (const Ref<Node>& child : m_HandleBorad->GameSlot()->GetChildren())
        child->Destroy();
    if (const Ref<MOBAResult> result = m_Result) {
        result->NormalAnim()->Hide();
        result->TrophyAnim()->GetNode().SetActive(false);
    }
}

void Window_MOBA::ShowMatch(const MOBAModel& model) {
    // Worked out once and used for the name, emblem, battle points and line-up, so that they all
    // describe the same opponent.
    const MOBARivalTeam rival = MOBARivalTeams::ForMatch(model);
    SetName(ToLanguage("MOBA_Team_Pounce"), rival.name);
    m_BlueEmblem->SetSprite(SpriteName("emblem_pounce"));
    m_RedEmblem->SetSprite(rival.emblem);
    m_BlueBattle->SetText(Format("{0}", MOBAModel::GetBattlePointTotal()));
    m_RedBattle->SetText(Format("{0}", rival.battlePoint));
    // These copies of the emblem are found by node path and not through a field. A path that finds
    // nothing is skipped silently, so renaming one of these nodes means changing it here too; a
    // node that is found must carry an Image.
    for (const char* path : {"LineUp/Theirs", "Race/Track/RedPin/Icon", "Result/Normal/Panel/Lose/Cloud"})
        if (const Ref<Node> theirs = GetNode().FindDescendant(path))
            theirs->Get<Image>()->SetSprite(rival.emblem);
    // The label's position picks the member: lane 0 reads esports_teamMember_1001, lane 4
    // esports_teamMember_1005. A missing row blanks the label.
    for (std::size_t lane = 0; lane < m_BlueMembers.size(); ++lane) {
        const TeamMemberCfg* member = GameDataManager::TeamMemberCfgs().FindConfig(
            "esports_teamMember_" + std::to_string(kFirstMember + static_cast<int>(lane)));
        m_BlueMembers[lane]->SetText(member ? ToLanguage(member->NameID) : std::string());
    }
    // The number of labels decides how many names appear. With five labels and three members the
    // last two are blanked, so no name of an earlier rival stays behind; members beyond the labels
    // are left out.
    for (std::size_t lane = 0; lane < m_RedMembers.size(); ++lane)
        m_RedMembers[lane]->SetText(lane < rival.members.size() ? rival.members[lane] : std::string());
    ShowTurn(model);
}

void Window_MOBA::ShowTurn(const MOBAModel& model) {
    const MOBAGameTyep kind = model.GetCurrentGameType();
    // Whatever is neither ladder nor practice is labelled as a tournament.
    const char* kindId = kind == MOBAGameTyep::Ladder     ? "UI_MOBA_Kind_Ladder"
                         : kind == MOBAGameTyep::Practice ? "UI_MOBA_Kind_Practice"
                                                          : "UI_MOBA_Kind_Tournament";
    // Stands for the first turn and for every state not listed below, so the label has a number
    // outside the turns as well.
    int turn = 1;
    switch (model.gameTurn.Get()) {
    case MOBAGameTurnState::Turn2_Tactics:
    case MOBAGameTurnState::Turn2_Running:
        turn = 2;
        break;
    case MOBAGameTurnState::Turn3_Tactics:
    case MOBAGameTurnState::Turn3_Running:
        turn = 3;
        break;
    default:
        break;
    }
    m_TurnLabel->SetText(Format(ToLanguage("UI_MOBA_Turn_Format2"), ToLanguage(kindId), turn));
}

void Window_MOBA::AddCommentary(const std::string& line, MOBATeamColorEnum side) {
    m_Dialogue->AddText(line, side);
}

} // namespace quorin
