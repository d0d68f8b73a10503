#pragma once

#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <string>

namespace quorin {

class Image;
class Text;

/// Tells the player that the next city is open on the map, once every rival store of a city is bought.
class SubbranchUnlockNewCityTipView : public PopBase {
public:
    static Ref<SubbranchUnlockNewCityTipView> Open(SubbranchCity unlockCity);
    /// "您已解锁<Color=#78DFFF>…</Color>,快去看看吧!" with the city's name, through the text lookup.
    static std::string Describe(const std::string& name);

private:
    FIELDS(desTxt)

    void OnEnable() override;

    Ref<Text> desTxt;
};

/// Tells the player that a city's special style can now be built.
class SubbranchUnlockNewStorefrontTipView : public PopBase {
public:
    static Ref<SubbranchUnlockNewStorefrontTipView> Open(const std::string& storefrontId);

private:
    FIELDS(desTxt, m_MainIllustraction)

    void OnEnable() override;

    Ref<Text> desTxt;
    Ref<Image> m_MainIllustraction;
};

} // namespace quorin
