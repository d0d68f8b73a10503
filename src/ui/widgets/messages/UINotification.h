#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"

#include <deque>
#include <functional>
#include <optional>

namespace quorin {

class Animator;
class GoodsItems;
class Text;

/// One banner. Its texts are in the player's language, and any may be empty.
struct UINotificationPlayInfo {
    /// News that is told only once on this device.
    UINotificationPlayInfo(std::string id, std::string topic, std::string content,
                           std::optional<BaseGoods> award = {})
        : id(std::move(id)), topic(std::move(topic)), content(std::move(content)), award(std::move(award)) {}
    /// A hint, shown as often as it is given.
    explicit UINotificationPlayInfo(std::string centerText) : centerText(std::move(centerText)) {}

    std::string id;
    std::string topic;
    std::string content;
    std::string centerText;
    std::optional<BaseGoods> award;
    /// Called when the banner has left.
    Callback<> onComplete;
    /// Asked before the banner shows, also again after a popup: true drops it, as news that the player has
    /// overtaken, such as a piece of furniture that he has bought meanwhile.
    std::function<bool()> isStale;
};

/// The banner that slides in at the top of the screen. Banners wait their turn.
class UINotification : public GameBase {
public:
    /// Drops a banner whose id was ever shown.
    void Add(UINotificationPlayInfo newInfo);
    bool IsShownNotification() const { return ShownNotification_.has_value(); }
    /// Drops the banners that wait.
    void ClearnAll(bool hideCurrent);
    /// While set, news waits as it does for a popup, and news on the screen steps aside: the e-sports wing
    /// has its big screen where the banner comes in, and the cafe's news is about the hall.
    void SetNewsWaits(bool waits) { NewsWaits_ = waits; }
    /// Whether such a banner is waiting or, if that counts, on the screen.
    bool HasNeedInfo(const std::function<bool(const UINotificationPlayInfo&)>& condition,
                     bool includeDisplaying) const;

private:
    FIELDS(MainAnimator_, Banner_, TopicText_, TopicContent_, CenterText_, Item_, EnterTime_, Duration_,
           ExitTime_)

    static constexpr const char* TIMER_KEY = "UINotificationDelay";

    void OnUpdate() override;
    bool MayShowNow(const UINotificationPlayInfo& info) const;
    /// A popup has opened over news: the news leaves at once and waits for the popups to close.
    void StepAside();
    /// At the head of the screen; a hint that answers a tap in a popup at its foot.
    void PlaceFor(const UINotificationPlayInfo& info);
    void Show(const UINotificationPlayInfo& info);
    void Finish();
    void OnFinish();

    Ref<Animator> MainAnimator_;
    Ref<Node> Banner_;
    Ref<Text> TopicText_;
    Ref<Text> TopicContent_;
    Ref<Text> CenterText_;
    OptionalRef<GoodsItems> Item_;
    float EnterTime_ = 0.3f;
    float Duration_ = 3;
    float ExitTime_ = 0.3f;

    /// The anchors and position of the template.
    std::optional<std::pair<Rect, Vec2>> HeadPlace_;
    bool AtFoot_ = false;
    bool NewsWaits_ = false;
    std::optional<UINotificationPlayInfo> ShownNotification_;
    std::deque<UINotificationPlayInfo> InfoQueue_;
};

} // namespace quorin
