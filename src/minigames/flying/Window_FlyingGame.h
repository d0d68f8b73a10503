#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "minigames/flying/FlyingGameModel.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

class Animator;
class MiniGameHud;

/// The flyer's sky: the map of pillar pairs scrolls left a step a tick, the flyer falls and every tap kicks
/// it up; through a gap pays, a pillar or the floor ends the flight.
class Window_FlyingGame : public WindowBase {
public:
    /// A new course and model, then the intro; the flyer wakes once it ends.
    void BeginPlay();
    /// Clears the sky: the flyer back at its start, the map at 0, the pairs, tweens and delays gone.
    void ResetScene();

private:
    FIELDS(m_Map, m_PillarsRoot, m_Player, m_PlayerAnimator, m_FarLayer, m_NearLayer, m_Ground,
           m_PillarPrefab, m_Hud)

    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

    FlyingGameModel& Model() const;
    void MInitGame();
    void StartFlight();
    void MTick();
    void MOnClick();
    void OnQuit();
    void ScrollMap(float position, float seconds);
    void PlacePlayer();
    void PickCoin(int pair);
    void OnPassPillar(bool addedSpin);
    void EndPlay(bool hit);
    Routine OpenResultLater();
    void RefreshHud();

    Ref<Node> m_Map;
    Ref<Node> m_PillarsRoot;
    Ref<Node> m_Player;
    Ref<Animator> m_PlayerAnimator;
    Ref<Node> m_FarLayer;
    Ref<Node> m_NearLayer;
    Ref<Node> m_Ground;
    TemplateName m_PillarPrefab;
    Ref<MiniGameHud> m_Hud;

    std::vector<Ref<Node>> m_Pillars;
    std::vector<Ref<Animator>> m_Coins;
    /// Where the drawn map stands, easing toward the model's position between two ticks.
    float m_ShownScroll = 0;
    float m_ScrollFrom = 0;
    float m_ScrollTo = 0;
    float m_ScrollElapsed = 0;
    float m_ScrollSeconds = 0;
};

} // namespace quorin
