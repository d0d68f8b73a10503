#pragma once

#include "engine/base/AssetName.h"
#include "minigames/jumping/JumpingGameModel.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

class MiniGameHud;

/// The box jumper at the loading bay: crates slide in at the courier's feet from either side, pushed by
/// their arms, and the stack and the sky scroll down as he climbs it.
class Window_JumpingGame : public WindowBase {
public:
    /// A new stack and model, then the intro; the first box comes once it ends.
    void BeginPlay();
    /// Clears the stack: the courier, the boxes, their tweens and the map's scroll.
    void ResetGameView();

private:
    FIELDS(m_Map, m_MapBackground, m_PlayerParent, m_BoxParent, m_EffectParent, m_PlayerPrefab, m_BoxFromLeft,
           m_BoxFromRight, m_PerfectPrefab, m_Hud, m_BackgroundScroll)

    /// A box's drawing, beside its rules.
    struct BoxView {
        std::shared_ptr<JumpingGameModel::Box> box;
        Ref<Node> root;
        Ref<Node> offset;
        bool fixedShown = false;
    };

    void OnDisable() override;

    JumpingGameModel& Model() const;
    void StartPlay();
    void MOnClick();
    void MTick();
    void CreatePlayer();
    void CreateBox(const std::shared_ptr<JumpingGameModel::Box>& box);
    void ShowLanding(const JumpingGameModel::TickOutcome& outcome);
    void MScrollMap(float height);
    void ShowPlayer();
    void PlayPlayer(const std::string& clip);
    void OnQuit();
    void FinishGame();
    void RefreshHud();

    Ref<Node> m_Map;
    Ref<Node> m_MapBackground;
    Ref<Node> m_PlayerParent;
    Ref<Node> m_BoxParent;
    Ref<Node> m_EffectParent;
    TemplateName m_PlayerPrefab;
    TemplateName m_BoxFromLeft;
    TemplateName m_BoxFromRight;
    TemplateName m_PerfectPrefab;
    Ref<MiniGameHud> m_Hud;
    /// The backdrop follows the stack more slowly, so that it lasts the whole climb.
    float m_BackgroundScroll = 0.25f;

    Ref<Node> m_PlayerInstance;
    std::vector<BoxView> m_CreatedBoxList;
    JumpingGameModel::PlayerAction m_ShownAction = JumpingGameModel::PlayerAction::Idle;
    bool m_IsJumping = false;
};

} // namespace quorin
