#pragma once

#include "ui/pages/BaseSubPage.h"

#include <string>
#include <vector>

namespace quorin {

class Mission_Item;
struct OnDailyMissionResetArgs;

// Both pages sort their list when they are selected: what can be claimed first, what has been claimed last.
// While a page stays open its cards keep their places, so that none moves away under the player's finger.

/// Today's missions. At midnight it shows the new ones.
class SubPage_Mission : public BaseSubPage {
private:
    FIELDS(MissionItemCompleteAll_, m_Hint)

    void OnEnable() override;
    void OnDisable() override;
    ItemDatas ProvideDatas() override { return ToItemDatas(LocalMissionDatas_); }
    void OnPageSelected() override;
    void TogglePageEnable(bool isOn) override;
    void OnDailyMissionReset(const OnDailyMissionResetArgs& args);

    Ref<Mission_Item> MissionItemCompleteAll_;
    Ref<Node> m_Hint;
    std::vector<std::string> LocalMissionDatas_;
};

class SubPage_Achievement : public BaseSubPage {
private:
    ItemDatas ProvideDatas() override { return ToItemDatas(AchievementData_); }
    void OnPageSelected() override;

    std::vector<std::string> AchievementData_;
};

} // namespace quorin
