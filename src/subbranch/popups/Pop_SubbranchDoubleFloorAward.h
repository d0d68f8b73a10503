#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <cstdint>
#include <string>

namespace quorin {

class PreinstallButton;
class Text;

/// Lengthens a city's double offline income by an advert, up to the settings' limit.
class Pop_SubbranchDoubleFloorAward : public PopBase {
public:
    enum class Extend { Extended, AtLimit, NoTime };

    static Ref<Pop_SubbranchDoubleFloorAward> Open(SubbranchCity city);
    static Extend ExtendDoubleIncome(SubbranchCity city);

    const Ref<PreinstallButton>& GetAdsButton() const { return adsButton; }
    /// The tutorial's free period: the button reads "Free", the words say so, and the period comes without an
    /// advert until `EndOnTheHouse`.
    void OfferOnTheHouse();
    void EndOnTheHouse() { isGuideFree = false; }

private:
    bool isGuideFree = false;

    FIELDS(desTxt, adsButton)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickAds();

    Ref<Text> desTxt;
    Ref<PreinstallButton> adsButton;
    SubbranchCity m_City = SubbranchCity::ChengDu;
};

} // namespace quorin
