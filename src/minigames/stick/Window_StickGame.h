#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "minigames/stick/StickGameModel.h"
#include "ui/views/WindowBase.h"

#include <map>
#include <vector>

namespace quorin {

class MiniGameHud;

/// The stick bridge over the rooftops: the character stands on a pillar, a stick grows while the finger is
/// down and falls when it lets go, and the track scrolls along as the character walks over it.
class Window_StickGame : public WindowBase {
public:
    /// A new track and model, then the intro; the stick answers the finger once it ends.
    void BeginPlay();
    /// Clears the track: the play's pillars, sticks, coins, tweens and delays go with it.
    void ResetScene();

private:
    FIELDS(m_Track, m_PillarParent, m_StickParent, m_CoinParent, m_PlayerParent, m_EffectParent, m_FarLayer,
           m_NearLayer, m_PillarPrefab, m_PlayerPrefab, m_StickPrefab, m_PerfectPrefab, m_Hud, m_FarSpeed,
           m_NearSpeed)

    void OnUpdate() override;
    void OnDisable() override;

    StickGameModel& Model() const;
    void StartPlay();
    void MTick();
    void CreateStickByPlayer();
    void MMovePlayer();
    Routine MovePlayerLater();
    void OnMoveFinish();
    void MCreateNextPillar();
    Node& CreatePillarView();
    void ShowPillar(Node& view, const StickGameModel::StickGamePillar& pillar) const;
    void CreatePlayer(float pos);
    void CreateCoinsAtNextPillar(const StickGameModel::StickGamePillar& pillar);
    void RecycleCoins(int index);
    void PlayCrit(Vec2 at);
    void ScrollTrack();
    void PlacePlayer(const std::string& clip);
    void OnQuit();
    void FinishGame();
    Routine FallDown();
    Routine OpenResultLater();
    void RefreshHud();

    Ref<Node> m_Track;
    Ref<Node> m_PillarParent;
    Ref<Node> m_StickParent;
    Ref<Node> m_CoinParent;
    Ref<Node> m_PlayerParent;
    Ref<Node> m_EffectParent;
    Ref<Node> m_FarLayer;
    Ref<Node> m_NearLayer;
    TemplateName m_PillarPrefab;
    TemplateName m_PlayerPrefab;
    TemplateName m_StickPrefab;
    TemplateName m_PerfectPrefab;
    Ref<MiniGameHud> m_Hud;
    /// How far each backdrop layer moves for one unit of track, so that the far one lags behind.
    float m_FarSpeed = 0.12f;
    float m_NearSpeed = 0.35f;

    Ref<Node> m_Player;
    Ref<Node> m_Stick;
    std::vector<Ref<Node>> m_PlayerPillarQueue;
    Ref<Node> m_CurPlayerPillar;
    Ref<Node> m_CurNextPillar;
    Ref<Node> m_TempPillar;
    std::map<int, Ref<Node>> m_CoinsCreated;
    float m_Parallax = 0;
    bool m_IsGrowing = false;
};

} // namespace quorin
