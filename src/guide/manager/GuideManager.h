#pragma once

#include "core/base/MonoSingleton.h"
#include "guide/GuideGroupType.h"
#include "guide/manager/GuideDataModel.h"

#include <deque>
#include <optional>

namespace quorin {

class AnimCharacterTips;
class BaseGuideMask;
class BaseGuidePoint;
class GuideHandTips;
class GuideTextTips;

struct GuideRequest {
    GuideGroupType GuideType_ = GuideGroupType::Null;
    Callback<BaseGuidePoint&> OnStepCompleteCallBack_;
    Callback<> OnExitGuideCallBack_;
};

/// Runs tutorials one at a time, in the order in which they were asked for, and each of them only once.
/// A tutorial is a group of guide points, which take their turns above a mask. It stands in CanvasRoot.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    /// Empty until the interface exists.
    static Ref<GuideManager> Find();

    /// At every start of the game.
    void Init(GuideDataModel model);
    /// For a restart: drops the running tutorial, those that wait, and the model.
    void Clear();

    bool IsGuiding() const { return CurrentGuideID_ != GuideGroupType::Null; }
    /// None runs and none is queued.
    bool IsIdle() const { return !IsGuiding() && GuideLoop_.empty(); }
    /// Whether that tutorial is finished.
    bool HasGuide(GuideGroupType guideType) const;
    /// Queues a tutorial. False if it is finished, or if this build shows none.
    bool StartGuide(GuideGroupType guideType, Callback<BaseGuidePoint&> onStepComplete = {},
                    Callback<> onExitGuide = {});

    /// The running point has done its step.
    void Next() { NextGuideFlag_ = true; }
    /// Skips the rest of the running tutorial, which counts as finished.
    void PassGuide();
    /// Ends the running tutorial unfinished. Its point stays active, so that its trigger can fire again.
    void AbandonGuide();
    void SaveData();

    /// Null before `Init`.
    GuideDataModel* GetModel() { return Model_ ? &*Model_ : nullptr; }
    GuideGroupType GetCurrentGuideID() const { return CurrentGuideID_; }
    /// The point that runs, or ran last.
    Ref<BaseGuidePoint> GetCurrentGuide() const { return CurrentGuide_; }
    BaseGuideMask& GetMask() const { return *m_Mask; }
    /// Any screen may use the hand. Empty until the game is initialised.
    Ref<GuideHandTips> GetHandTips() const { return m_HandTips; }
    /// These two exist only while a tutorial runs.
    Ref<GuideTextTips> GetTextTips() const { return m_TextTips; }
    Ref<AnimCharacterTips> GetCharacterTips() const { return m_CharacterTips; }

private:
    FIELDS(m_Mask, TextTipsParent_, HandTipsParent_, AnimCharacterTipsParent_)

    enum class Outcome { Running, Passed, Abandoned };

    void OnUpdate() override;
    void CreateHand();
    void TakeRequest();
    Routine RunGroup(GuideRequest request);
    Routine RunPoints(std::vector<Ref<BaseGuidePoint>> targets, Callback<BaseGuidePoint&> onStepComplete);
    Routine RunPoint(Ref<BaseGuidePoint> point);
    void OnFinishGuide(const GuideRequest& request, bool isComplete);
    Routine LoadBundle();
    void UnloadBundle();

    Ref<BaseGuideMask> m_Mask;
    Ref<Node> TextTipsParent_;
    Ref<Node> HandTipsParent_;
    Ref<Node> AnimCharacterTipsParent_;

    Ref<GuideTextTips> m_TextTips;
    Ref<GuideHandTips> m_HandTips;
    Ref<AnimCharacterTips> m_CharacterTips;
    std::optional<GuideDataModel> Model_;
    std::deque<GuideRequest> GuideLoop_;
    GuideGroupType CurrentGuideID_ = GuideGroupType::Null;
    Ref<BaseGuidePoint> CurrentGuide_;
    bool NextGuideFlag_ = false;
    Outcome m_Outcome = Outcome::Running;
    bool m_IsBundleLoaded = false;
};

} // namespace quorin
