#pragma once

#include "core/base/GameBase.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/pages/IScrollViewItem.h"

#include <string>
#include <vector>

namespace quorin {

class AwardButton;
class GoodsItems;
class Text;
class UIProgressBar;
class UITimerTraceInfo;
struct ExpatriatesCfg;
struct ExpatriatesUserDataArgs;

/// Shows award i in cell i, and hides the cells beyond the awards.
void ShowExpatriateAwards(const std::vector<Ref<GoodsItems>>& cells, const ExpatriatesCfg& mission);

/// An errand under way: how long until the helper is back, what he brings, and a button to take it.
class Expatriates_Item : public GameBase, public IScrollViewItem {
public:
    /// Takes an `ExpatriatesUserDataArgs`; anything else empties the item.
    void UpdateItem(int index, const std::any& data) override;
    void UpdateItem();
    void UpdateCountdownProgress();
    void SetAwardHeading(const std::string& textId);

private:
    FIELDS(Topic_, Content_, m_AwardText2, ClaimButton_, BonusItems_, CountdownProgressBar_, Countdown_)

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    ExpatriatesUserDataArgs* FindModel() const;
    void OnClickClaim();

    Ref<Text> Topic_;
    Ref<Text> Content_;
    OptionalRef<Text> m_AwardText2;
    Ref<AwardButton> ClaimButton_;
    std::vector<Ref<GoodsItems>> BonusItems_;
    Ref<UIProgressBar> CountdownProgressBar_;
    /// The time on the bar, read each frame since game speed hurries the helper along.
    Ref<UITimerTraceInfo> Countdown_;
    bool m_CountdownBegun = false;

    float MaxTime_ = 0;
    /// Seconds until the helper is back; game speed hurries it along.
    float CountDown_ = 0;
    /// An id, since a claim or a restart replaces the records.
    std::string m_Model;
    const ExpatriatesCfg* Config_ = nullptr;
};

/// The errands under way, in the order in which they were accepted.
class SubPage_Expatriates : public BaseSubPage {
private:
    FIELDS(ShowIfEmpty_)

    ItemDatas ProvideDatas() override { return Datas_; }
    void OnPageSelected() override;

    Ref<Node> ShowIfEmpty_;
    ItemDatas Datas_;
};

} // namespace quorin
