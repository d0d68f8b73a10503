#pragma once

#include "engine/base/Callback.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/views/WindowBase.h"

#include <vector>

namespace quorin {

class SubbranchFlagshipSkinView;
class SubbranchStorefrontView;
class Text;
class UIButton;
class UITimerTraceInfo;
struct OnAppAFKArgs;

/// A city's flagship cut open: six floors in the city's skin, its name on the roof, and the ways back to the
/// map and the hall. Offers the income made while the player was away when it opens and when the game comes
/// back from the background.
class SubbranchFlagshipStoreView : public WindowBase {
public:
    using City = SubbranchCity;

    /// Shows a city's flagship behind a fade, calling `onStartLoad` once it is there; the current city stays
    /// as it is unless there is none. The window is made only when the fade has covered the screen, so the
    /// first time it is opened the answer is empty.
    static Ref<SubbranchFlagshipStoreView> Open(City city, Callback<> onStartLoad = {});
    /// From a tap on the map: the city becomes the current one.
    static Ref<SubbranchFlagshipStoreView> OpenView(City city, Callback<> onStartLoad = {});
    static Ref<SubbranchFlagshipStoreView> OpenFlagshipView(City city, Callback<> onStartLoad = {}) {
        return Open(city, std::move(onStartLoad));
    }
    static void CloseView();
    static Ref<SubbranchFlagshipStoreView> Find();

    /// Every floor draws itself again, from the records when `resetModel`.
    void RefreshView(bool resetModel);
    Ref<SubbranchStorefrontView> GetStorefrontCtrl(int index) const;
    City GetCity() const { return m_City; }

    /// Puts a city's building into the open window, and offers what it made meanwhile.
    void Show(City city);

    void Open() override;
    void Close() override;

private:
    FIELDS(m_Content, m_EnemyStoreProgress, m_MapButton, m_HallButton, m_AssetsButton, m_DoubleButton,
           m_DoubleTime, m_DoubleLock, m_AssetsLock, m_EnemyStoreButton, m_DoubleCountdown)

    void PlaceSkin();
    void OnAppAfk(const OnAppAFKArgs& args);
    void CheckAndOpenClaimOfflineAward();
    void OnRename();
    void OnClickDouble();
    Routine TickLocks();

    Ref<Node> m_Content;
    Ref<Text> m_EnemyStoreProgress;
    Ref<UIButton> m_MapButton;
    Ref<UIButton> m_HallButton;
    Ref<UIButton> m_AssetsButton;
    Ref<UIButton> m_DoubleButton;
    Ref<Text> m_DoubleTime;
    /// Writes the double income's time left into `m_DoubleTime`, or the button's name when none runs.
    Ref<UITimerTraceInfo> m_DoubleCountdown;
    Ref<Node> m_DoubleLock;
    /// Shown while the reputation is below the market's threshold.
    Ref<Node> m_AssetsLock;
    /// Opens the city's rival stores.
    Ref<UIButton> m_EnemyStoreButton;

    City m_City = City::ChengDu;
    Ref<SubbranchFlagshipSkinView> m_Skin;
};

} // namespace quorin
