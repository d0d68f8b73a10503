#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/views/WindowBase.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorin {

class DisplayObjectGroup;
class Image;
class Text;
class UIButton;
class UITimerTraceInfo;

/// The looks of a city on the map, as its button shows them.
NAMED_ENUM(SubbranchCityStatusEnum, Locked = 0, UnlockNotPlayUnlockAnim = 1,
           UnlockAreadyPlayUnlockAnimNoFlagShip = 2, UnlockFlagShipNoDiamond = 3,
           UnlockFlagShipHaveDiamond = 4)

/// A city on the map: its building, its name plate, the count of rival stores bought, and a bubble when
/// diamonds wait there.
class SubbranchMapCityItemView : public GameBase {
public:
    void Refresh(SubbranchCity city);
    SubbranchCityStatusEnum GetState() const { return m_State; }
    const Ref<UIButton>& GetButton() const { return m_Button; }

private:
    FIELDS(m_Button, m_ZoneIcon, m_CityName, m_ProgressText, m_Looks, m_Flag, m_Celebration, m_DevIncome,
           m_DevIncomePill)

    void OnDisable() override {
        GameBase::OnDisable();
        m_Unlocking = false;
        m_Celebration->SetActive(false);
    }
    /// The flagship stands: a burst of light behind the city, the flag popping up, and a fanfare.
    Routine CelebrateFlagship();
    /// Only developers see what the city makes a second.
    void ShowDevIncome(SubbranchCity city);

    Ref<UIButton> m_Button;
    Ref<Image> m_ZoneIcon;
    Ref<Text> m_CityName;
    Ref<Text> m_ProgressText;
    Ref<DisplayObjectGroup> m_Looks;
    Ref<Node> m_Flag;
    Ref<Node> m_Celebration;
    Ref<Text> m_DevIncome;
    Ref<Node> m_DevIncomePill;
    SubbranchCityStatusEnum m_State = SubbranchCityStatusEnum::Locked;
    bool m_Shown = false;
    bool m_Unlocking = false;
};

/// A city's line in the income panel: what waits there, and how long its double income lasts.
class SubbranchAwardView : public GameBase {
public:
    void Refresh(SubbranchCity city, std::int64_t amount);

private:
    FIELDS(m_CityName, m_Amount, m_DoubleAwardTxt, m_DoubleAwardObj, m_NoDoubleAwardObj, m_DoubleCountdown)

    Ref<Text> m_CityName;
    Ref<Text> m_Amount;
    Ref<Text> m_DoubleAwardTxt;
    Ref<Node> m_DoubleAwardObj;
    Ref<Node> m_NoDoubleAwardObj;
    /// Writes the double income's time left into `m_DoubleAwardTxt`, and shows one of the two objects.
    Ref<UITimerTraceInfo> m_DoubleCountdown;
    std::optional<SubbranchCity> m_CountedCity;
};

/// The entry of the chain stores: seven cities on a map, the paths between those that are open, and a panel
/// that collects every city's diamonds at once for an advert.
class SubbranchMapView : public WindowBase {
public:
    using City = SubbranchCity;

    enum class From { Hall, ChainScreen };

    /// From the hall behind a fade, or from a screen of the chain that `closePrev` closes once the map is
    /// there; the first city is granted on the first visit. Behind a fade the window is made only when the
    /// screen is covered, so the first time the answer is empty.
    static Ref<SubbranchMapView> Open(From from, Callback<> closePrev = {});
    static Ref<SubbranchMapView> OpenViewFromHall() { return Open(From::Hall); }
    static Ref<SubbranchMapView> OpenViewFrom(Callback<> closePrev) {
        return Open(From::ChainScreen, std::move(closePrev));
    }
    /// Back to the hall: the camera returns and the wing counts as closed.
    static void CloseAndGoToHall(Callback<> action = {});
    static void CloseView();
    static Ref<SubbranchMapView> Find();

    Ref<UIButton> GetCityButton(City city) const;
    Ref<SubbranchMapCityItemView> GetItem(City city) const;

    void Open() override;
    void Close() override;

private:
    FIELDS(m_Cities, m_LeftButton, m_RightButton, m_MapPath, m_Rows, m_Panel, m_PanelMask, m_ClaimAll,
           m_IncomeDot)

    static void MOpenView();
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Tick();
    void RefreshMapView();
    void RefreshPanel();
    void TogglePath(City city, bool isOn);
    void OnClickCity(City city);
    void SetPanel(bool isOn);
    void OnClaimAll();
    static void ClaimAllAfterAdvert();

    std::vector<Ref<SubbranchMapCityItemView>> m_Cities;
    Ref<UIButton> m_LeftButton;
    Ref<UIButton> m_RightButton;
    std::vector<Ref<Node>> m_MapPath;
    std::vector<Ref<SubbranchAwardView>> m_Rows;
    Ref<Node> m_Panel;
    Ref<UIButton> m_PanelMask;
    Ref<UIButton> m_ClaimAll;
    /// On the income button while any city has diamonds waiting.
    Ref<Node> m_IncomeDot;
    /// Where the open panel stands: its place in the template.
    float m_PanelOnX = 0;
    bool m_PanelIsOn = false;
};

} // namespace quorin
