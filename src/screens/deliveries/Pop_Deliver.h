#pragma once

#include "core/base/ISetData.h"
#include "ui/popups/PopBase.h"

#include <string>
#include <vector>

namespace quorin {

class DecorationPicture;
class DisplayObjectGroup;
class Image;
class PreinstallButton;
class RecyclingList;
class Text;
class UITimerTraceInfo;

NAMED_ENUM(DeliverDyncScrollViewItemUIState, Nil = 0, Use = 1, Ads = 2)

/// One delivery: what is coming, how soon, and a button that ends the wait for an advert.
class DeliverDyncScrollViewItem : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(DeliverName_, DeliverIcon_, UIState_, ButtonAds_, Countdown_, m_Progress)

    void OnCreate() override;
    /// The arrival or the wait, with its bar, after each redraw of the time left.
    void ShowWait();
    void OnAdsClicked();

    Ref<Text> DeliverName_;
    Ref<DecorationPicture> DeliverIcon_;
    Ref<DisplayObjectGroup> UIState_;
    Ref<PreinstallButton> ButtonAds_;
    /// The time left, read each frame, on the bar.
    Ref<UITimerTraceInfo> Countdown_;
    Ref<Image> m_Progress;
    std::string ReadID_;
    bool m_CountdownBegun = false;
};

/// Lists the decorations that are on their way, soonest first.
class Pop_Deliver : public PopBase {
public:
    /// Their ids, as listed.
    const std::vector<std::string>& GetList() const { return list; }

private:
    FIELDS(ScrollView_, NoneText_)

    void Opened() override;
    void Closed() override;
    void UpdateList();

    Ref<RecyclingList> ScrollView_;
    Ref<Node> NoneText_;
    std::vector<std::string> list;
};

} // namespace quorin
