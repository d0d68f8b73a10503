/*
 * Plays the benchmark as a coroutine that tests one component type after another. ITest waits on
 * IShowText for each typed log line and on ITextWating for the dots after it, while a tween counts
 * up the total. The log lives in _cacheText, which both helpers draw from. The score is updated
 * and the signal sent only after the last type, so removing the coroutine in Closed skips both.
 */
#include "screens/hardware/StackPop_RunScore.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "core/timers/CoroutineManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "hall/hardware/PCRunScoreController.h"
#include "screens/buttons/ShareButton.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/StackPopManager.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_RunScore)

void StackPop_RunScore::OnEnable() {
    StackPopBase::OnEnable();
    // Added on enabling and removed on disabling, so that a popup shown again does not answer one
    // tap twice.
    WatchRankListButton_->onClick.Add(this, &StackPop_RunScore::OnClick_WatchRankListButton);
}

void StackPop_RunScore::OnDisable() {
    StackPopBase::OnDisable();
    WatchRankListButton_->onClick.RemoveAllOf(this);
}

// StartTest and Closed must use the same name; the instance id keeps two popups from sharing it.
std::string StackPop_RunScore::TestName() const {
    return Format("{0}ITest", GetInstanceId());
}

void StackPop_RunScore::StartTest() {
    CoroutineManager::Instance().AddCoroutine(TestName(), ITest());
}

void StackPop_RunScore::Closed() {
    CoroutineManager::Instance().RemoveCoroutine(TestName());
}

void StackPop_RunScore::ToggleOnTest(bool isTesting) {
    WatchRankListButton_->GetNode().SetActive(!isTesting);
    if (const Ref<UIButton> close = GetCloseButton())
        close->GetNode().SetActive(!isTesting);
    if (const Ref<Node> share = GetNode().FindDescendant("ShareButton"))
        share->SetActive(!isTesting);
    CancelBlock_->SetActive(isTesting);
    // The animator is optional, so the buttons and the block are switched before this return.
    if (!RunscoreAnim_)
        return;
    if (isTesting) {
        RunscoreAnim_->Play("RunScore", 0);
        RunscoreAnim_->Play("RunScoreIconLoop", 1);
    } else {
        RunscoreAnim_->Play("RunScoreComplete", 0);
    }
}

Routine StackPop_RunScore::ITest() {
    constexpr float kCountDelay = 1;
    constexpr float kCountSeconds = 1;
    constexpr float kPause = 0.5f;
    constexpr float kFinalTypeSeconds = 2;
    const std::string totalFormat = ToLanguage("UI_RunScore_TotalScore_Format1");

    ToggleOnTest(true);
    Content_->SetText("");
    FinalScore_->SetText("");
    // Without this a second test would go on below the log of the first.
    _cacheText.clear();
    std::int64_t total = 0;

    for (const PCComponentTypeEnum type : EnumValues<PCComponentTypeEnum>()) {
        if (type == PCComponentTypeEnum::Nil)
            continue;
        if (RunscoreAnim_)
            RunscoreAnim_->SetTrigger("Next");
        CurrentType_ = type;
        const std::int64_t score = PCRunScoreController::Instance().GetTotalScore(type);
        co_await IShowText(Format(ToLanguage("UI_RunScore_Testing_Format1"),
                                  ToLanguage("UI_PCComponentType_" + EnumName(type))));

        // The count starts after 1 second and ends after 2. The dots (12 times 0.1 seconds) and
        // the pause of 0.5 take only about 1.7, so the loop waits for the rest before the next
        // type; otherwise two counters would write to the same label.
        const Tween counter = Tweens::Integer(*FinalScore_, total, total + score, kCountSeconds,
                                              {FinalScore_,
                                               [label = FinalScore_, totalFormat](std::int64_t value) {
                                                   label->SetText(Format(totalFormat, value));
                                               }})
                                  .SetDelay(kCountDelay);
        // Raised after the counter has taken its range: with a total of 300 and a score of 200 it
        // counts from 300 to 500, and the next one begins at 500.
        total += score;
        co_await ITextWating();
        co_await WaitSeconds(kPause);
        if (counter.IsActive())
            co_await counter;
    }

    co_await WaitSeconds(kPause);
    co_await IShowText(ToLanguage("UI_RunScore_Finish_Format1"));
    FinalScore_->SetText("");
    // Not waited for: the buttons return while this line is still being typed.
    Tweens::Type(*FinalScore_, Format(ToLanguage("UI_RunScore_FinalText_Format1"), total), kFinalTypeSeconds);
    ShareButton::SetShareInfoIn(GetNode(), Format("{0}", total));
    ToggleOnTest(false);
    MAudioManager::Instance().PlaySound("SoundEffect_RunScoreDone");
    // Comes before the signal, so that listeners run after the update.
    PCRunScoreController::Instance().UpdateScore();
    onRunscoreComplete();
}

Routine StackPop_RunScore::IShowText(std::string append) {
    constexpr float kTypeSeconds = 0.5f;
    // Putting the stored log back on the label also wipes the dots, which ITextWating writes to
    // the label but never to _cacheText.
    if (!_cacheText.empty()) {
        _cacheText += "\n";
        Content_->SetText(_cacheText);
    }
    // The line is stored whole before it is typed, so the dots that follow are added to the
    // complete text.
    _cacheText += append;
    Tweens::KillAll(*Content_);
    co_await Tweens::Type(*Content_, _cacheText, kTypeSeconds).SetEase(Ease::Linear);
}

Routine StackPop_RunScore::ITextWating() {
    constexpr int kFrames = 12;
    constexpr int kMostDots = 6;
    constexpr float kFrameSeconds = 0.1f;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Frames 0 to 5 show one to six dots and frame 6 starts again at one, which makes two
        // rounds in about 1.2 seconds.
        Content_->SetText(_cacheText + std::string(static_cast<std::size_t>(frame % kMostDots + 1), '.'));
        co_await WaitSeconds(kFrameSeconds);
    }
}

void StackPop_RunScore::OnClick_WatchRankListButton() {
    StackPopManager::Instance().Open<StackPopBase>(StackPopEnum::StackPop_RankingList);
}

} // namespace quorin
