#pragma once

#include "core/base/GameBase.h"
#include "screens/missions/AwardButton.h"
#include "ui/pages/IScrollViewItem.h"

#include <string>
#include <vector>

namespace quorin {

class BaseRedPointReceiver;
class DisplayChildSwitchTool;
class MissionIcon;
class UIProgressBar;
struct CfgAwards;

/// In the order in which the lists show them.
enum class MissionState { Claimable, Running, Claimed };

/// The state of the saved record of a daily mission or an achievement.
MissionState GetMissionState(auto& record) {
    if (record.HasClaimAward)
        return MissionState::Claimed;
    return record.CheckProgress() ? MissionState::Claimable : MissionState::Running;
}

/// A card with a goal, its progress, its awards and the button that claims them. Its data is the goal's id.
class GoalCard : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;

protected:
    /// Text ids of the button.
    struct Captions {
        std::string_view claimable;
        std::string_view running;
        std::string_view claimed;
    };

    virtual void Refresh() = 0;
    virtual bool ClaimAwards() = 0;

    const std::string& GetID() const { return m_ID; }
    void RefreshIfShowing(const std::string& id);
    void ShowState(MissionState state, const Captions& captions);
    void ShowAwards(const std::vector<CfgAwards>& awards, bool isAchievement);

    // An override calls it.
    void OnEnable() override;

    Ref<Text> Topic_;
    Ref<UIProgressBar> Progress_;
    Ref<MissionIcon> m_Icon;

private:
    FIELDS(Topic_, Progress_, m_Icon, TextBonus_, AwardButton_, RedPoint_, m_Backgrounds)

    void OnDisable() override;
    void OnClickAward();

    Ref<Text> TextBonus_;
    Ref<AwardButton> AwardButton_;
    Ref<BaseRedPointReceiver> RedPoint_;
    /// By the name of the button's style.
    OptionalRef<DisplayObjectGroup> m_Backgrounds;
    std::string m_ID;
};

class Mission_Item_Simple : public GoalCard {
private:
    void OnEnable() override;
    void Refresh() override;
    bool ClaimAwards() override;
};

/// The card of the mission that asks for all the others.
class Mission_Item_CompleteAll : public Mission_Item_Simple {};

/// A daily mission in one of its two looks.
class Mission_Item : public GameBase, public IScrollViewItem {
public:
    /// The index of the mission that stands apart from the list.
    static constexpr int kCompleteAllIndex = -1;

    void UpdateItem(int index, const std::any& data) override;

private:
    FIELDS(DisplaySwitch_)

    Ref<DisplayChildSwitchTool> DisplaySwitch_;
};

class Achievement_Item : public GoalCard {
private:
    void OnEnable() override;
    void Refresh() override;
    bool ClaimAwards() override;
};

} // namespace quorin
