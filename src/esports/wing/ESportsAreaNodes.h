#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "esports/wing/ESportsWingEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class DisplayObjectGroup;
class Text;
class TeamMemberNode;
struct OnESportsAreaChangedArgs;
struct OnESportsAreaLevelUpArgs;
struct OnESportsMemberTrainCompleteArgs;
struct OnESportsMemberTrainStartArgs;

/// On the template of each state of an area: where a member who trains here stands, and what he does.
class ESportsAreaPrefab : public GameBase {
public:
    OptionalRef<Node> SlotAction1_;
    ESportsTeamMemberAnimClip TargetClip_ = ESportsTeamMemberAnimClip::Null;
    OptionalRef<Animator> AreaAnimator_;
    /// Faces the member to the right, towards a machine on his right.
    bool faceRight = false;

private:
    FIELDS(SlotAction1_, TargetClip_, AreaAnimator_, faceRight)
};

/// One area of the wing. It shows the template of the area's state, and the member who trains in it.
class BaseESportsAreaNode : public GameBase {
public:
    /// Shows that state of the area.
    virtual void SetID(const std::string& targetID);
    virtual ESportsAreaTypeEnum DecType() const = 0;
    const std::string& ReadID() const { return m_ReadID; }
    /// The paid level-up, for the developer's panel.
    virtual void LevelUp();
    /// Empty until the state's template is built.
    Ref<ESportsAreaPrefab> GetAnimInstance() const { return AnimInstance_; }

protected:
    virtual Node& DecoratePrefabTransParent() { return GetNode(); }
    virtual void AfterReadID() {}
    virtual void OnESportsAreaLevelUp(const OnESportsAreaLevelUpArgs& args);
    virtual void OnESportsMemberTrainStart(const OnESportsMemberTrainStartArgs& args);
    virtual void OnESportsMemberTrainComplete(const OnESportsMemberTrainCompleteArgs& args);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnESportsAreaChanged(const OnESportsAreaChangedArgs& args);
    void RebuildInstance();
    void ShowUsingMember();
    void RemoveUsingMember();

    std::string m_ReadID;
    Ref<ESportsAreaPrefab> AnimInstance_;
    Ref<TeamMemberNode> UsingMemberInstance_;
};

template <ESportsAreaTypeEnum kType>
class ESportsAreaNodeOf : public BaseESportsAreaNode {
public:
    ESportsAreaTypeEnum DecType() const override { return kType; }
};

class ESportsSponsorAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::SponsorArea> {};
class ESportsTrophyAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::TrophyArea> {};
class ESportsTacticAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::TacticArea> {};
class ESportsReactionAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::ReactionArea> {};
class ESportsCoachAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::CoachArea> {};
class ESportsPTAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::PTArea> {};

/// The replay corner builds its state under a parent of its own.
class ESportsReplayAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::ReplayArea> {
private:
    FIELDS(DecParent_)

    Node& DecoratePrefabTransParent() override { return *DecParent_; }

    Ref<Node> DecParent_;
};

/// The team's desks. They show only in an open wing.
class ESportsTeamMemberArea : public ESportsAreaNodeOf<ESportsAreaTypeEnum::TeamMemberArea> {
private:
    FIELDS(PCDeskInstanceParent_, Visible_)

    Node& DecoratePrefabTransParent() override { return *PCDeskInstanceParent_; }
    void OnEnable() override;
    void OnDisable() override;
    void RefreshVisible();

    Ref<Node> PCDeskInstanceParent_;
    Ref<Node> Visible_;
};

/// One of the three circles of the tournament screen.
class ScreenAreaProgressCircle : public GameBase {
public:
    void Focus(bool isFocus);
    void SetText(const std::string& text);

private:
    FIELDS(NumText_, Ring_)

    Ref<Text> NumText_;
    /// Lit on the match under way.
    OptionalRef<Node> Ring_;
};

/// The matches of the tournament around the one under way, and the team's battle points.
class ScreenAreaProgress : public GameBase {
public:
    void SetProgress(int curProgress, int maxProgress);

private:
    FIELDS(Circles_, m_BPText)

    void OnEnable() override;
    void OnDisable() override;
    void RefreshBattlePoint();

    std::vector<Ref<ScreenAreaProgressCircle>> Circles_;
    Ref<Text> m_BPText;
};

/// The big screen, which follows the tournament under way.
class ESportsSreenAreaNode : public ESportsAreaNodeOf<ESportsAreaTypeEnum::SreenArea> {
public:
    void Refresh();

private:
    FIELDS(BoradText_, Progress_, Disp_)

    /// Hears the tournaments while the node exists, also while it is hidden.
    struct MatchListener : Object {
        void Refresh() const { refresh(); }
        std::function<void()> refresh;
    };

    void OnBuilt() override;
    void OnDestroy() override;

    std::shared_ptr<MatchListener> m_MatchListener;
    Ref<Text> BoradText_;
    Ref<ScreenAreaProgress> Progress_;
    Ref<DisplayObjectGroup> Disp_;
};

} // namespace quorin
