#pragma once

#include "esports/moba/model/MOBAEnums.h"
#include "ui/views/WindowBase.h"

#include <string>
#include <vector>

namespace quorin {

class IMOBAMatchMapView;
class Image;
class MOBADialogueBox;
class MOBAEventQTEStartView;
class MOBAModel;
class MOBATeamThumbtack;
class MOBAResult;
class Text;

/// The window in which every match is played: the two teams, the race bar, the little map, the board for
/// tactics and quick-time games, the commentary and the result screens.
class Window_MOBA : public WindowBase {
public:
    /// The little map's template, put into `MapSlot` when the game has it.
    static constexpr const char* kLittleMapTemplate = "MOBALittleMapView";
    static constexpr float kStartSimulateDelay = 1;

    void Open() override;
    void Close() override;
    void SetName(const std::string& player, const std::string& enemy);
    /// Each from 0 to 1.
    void SetProgress(float blue, float red);
    void SetAccel(MOBAGameTacticsResult result);
    /// Back to the state before a match: progress 0, no faster side, board hidden, no commentary.
    void ResetScene();
    /// The race is decided: the map's members stop.
    void SetGameOver();
    /// The two teams, their emblems and battle points, and the kind of match.
    void ShowMatch(const MOBAModel& model);
    /// The turn label, at every change of turn.
    void ShowTurn(const MOBAModel& model);
    void AddCommentary(const std::string& line, MOBATeamColorEnum side);

    Ref<MOBAEventQTEStartView> HandleBorad() const { return m_HandleBorad; }
    Ref<MOBADialogueBox> Dialogue() const { return m_Dialogue; }
    Ref<MOBAResult> ResultView() const { return m_Result; }
    /// Whatever implements the map's hook below the window.
    std::vector<IMOBAMatchMapView*> MapViews() const;

private:
    FIELDS(m_MapSlot, m_HandleBorad, m_Dialogue, m_Result, m_PlayerName, m_EnemyName, m_BlueFill, m_RedFill,
           m_BlueTeam, m_RedTeam, m_BlueEmblem, m_RedEmblem, m_BlueBattle, m_RedBattle, m_TurnLabel,
           m_BlueMembers, m_RedMembers)

    void OnCreate() override;
    void StartSimulate();

    Ref<Node> m_MapSlot;
    Ref<MOBAEventQTEStartView> m_HandleBorad;
    Ref<MOBADialogueBox> m_Dialogue;
    Ref<MOBAResult> m_Result;
    Ref<Text> m_PlayerName;
    Ref<Text> m_EnemyName;
    Ref<Image> m_BlueFill;
    Ref<Image> m_RedFill;
    Ref<MOBATeamThumbtack> m_BlueTeam;
    Ref<MOBATeamThumbtack> m_RedTeam;
    Ref<Image> m_BlueEmblem;
    Ref<Image> m_RedEmblem;
    Ref<Text> m_BlueBattle;
    Ref<Text> m_RedBattle;
    Ref<Text> m_TurnLabel;
    std::vector<Ref<Text>> m_BlueMembers;
    std::vector<Ref<Text>> m_RedMembers;
};

} // namespace quorin
