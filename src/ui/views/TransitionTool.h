#pragma once

#include "core/base/GameBase.h"
#include "ui/views/TransitionType.h"

#include <functional>

namespace quorin {

class Animator;
class Image;
class LoadingProgressBar;
class Node;

/// How one style of transition plays. Times are seconds.
struct TransitionStyleSetting {
    FIELDS(style, animator, fadeInStateName, fadeInTime, forceMinWaitUpdate, fadeOutStateName, fadeOutTime)

    TransitionType style = TransitionType::Null;
    Ref<Animator> animator;
    std::string fadeInStateName = "FadeIn";
    float fadeInTime = 0.5f;
    /// How long the screen stays covered after loading has finished.
    float forceMinWaitUpdate = 0;
    std::string fadeOutStateName = "FadeOut";
    float fadeOutTime = 0.5f;
};

/// Covers the screen while a scene is switched or loaded, and keeps taps away meanwhile.
class TransitionTool : public GameBase {
public:
    /// Hears of each state and answers with the loading progress; the screen is uncovered at 1.
    using UpdateState = std::function<float(TransitionState)>;

    static TransitionTool& Instance();

    /// The action runs while the screen is covered; with `Null`, at once.
    void Play(TransitionType style, Callback<> onFadeOutStart);
    void PlayUntilLoaded(TransitionType style, UpdateState updateState);

    /// The loading cover, which stays until `Hide`.
    void Play(Callback<> onFadeIn, bool isShowProgressBar);
    void Hide(Callback<> onFadeOut = {});
    bool IsFadeInOk() const { return isFadeInOk; }
    void SetLoadText(std::string_view text);
    /// Lets the loading bar creep to just short of full.
    void RunProgress();

    /// A plain fade to dark, and back.
    void PlayNoraml(Callback<> onCovered = {});
    void HideNoraml(Callback<> onUncovered = {});

private:
    FIELDS(m_BlockClick, m_Settings, m_Animator, plainFadeImage, m_ProgressBar)

    Routine PlayStyle(TransitionStyleSetting setting, UpdateState updateState);
    Routine CoverForLoading(Callback<> onFadeIn);
    Routine UncoverAfterLoading(Callback<> onFadeOut);
    Routine Creep();

    Ref<Node> m_BlockClick;
    std::vector<TransitionStyleSetting> m_Settings;
    Ref<Animator> m_Animator;
    Ref<Image> plainFadeImage;
    Ref<LoadingProgressBar> m_ProgressBar;
    bool isFadeInOk = false;
    RoutineHandle m_Creeping;
};

} // namespace quorin
