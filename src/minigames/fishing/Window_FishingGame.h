#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Routine.h"
#include "minigames/fishing/FishingGameModel.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

class Animator;
class Image;
class MiniGameHud;
class Text;
class UIButton;

/// The pond: the angler on the jetty, the float on the water and one big button that waits, strikes and
/// reels; each fish caught swims up into the row at the top.
class Window_FishingGame : public WindowBase {
public:
    /// A new pond and model, then the intro; the clock starts once it ends.
    void BeginPlay();
    /// The clock blank, the angler at rest and the caught fish gone, with their tweens and delays.
    void ResetWindow();

private:
    FIELDS(m_ControlButton, m_ButtonLabel, m_Player, m_GotFish, m_BiteMark, m_Progress, m_ProgressFill,
           m_TimerRemain, m_GotFishParent, m_GotFishPrefab, m_FloatCoinPrefab, m_Hud)

    void OnDisable() override;

    FishingGameModel& Model() const;
    void MInitGame();
    void MTick();
    void MOnClick();
    void MOnPickFish(int coinsCount);
    void OnQuit();
    void OnStateChanged();
    void OnTapsChanged();
    void OnTimerChanged();
    void PlayAnim(FishingGameModel::FishingActionState state);
    Routine PlayNewFishAnim(bool withCoins);
    void FinishGame();
    Routine OpenResultLater();
    void RefreshHud();
    void StopListening();

    Ref<UIButton> m_ControlButton;
    Ref<Text> m_ButtonLabel;
    Ref<Animator> m_Player;
    Ref<Node> m_GotFish;
    Ref<Node> m_BiteMark;
    Ref<Node> m_Progress;
    Ref<Image> m_ProgressFill;
    Ref<Node> m_TimerRemain;
    Ref<Node> m_GotFishParent;
    TemplateName m_GotFishPrefab;
    TemplateName m_FloatCoinPrefab;
    Ref<MiniGameHud> m_Hud;

    std::vector<Ref<Node>> m_GotFishList;
    bool m_Listening = false;
};

} // namespace quorin
