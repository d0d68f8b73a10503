/*
 * Announces a newly unlocked city or storefront style in two tip popups that share one pending
 * record. Each Open stores its subject there and then asks PopManager for the popup, whose
 * OnEnable reads it back and words it with Describe.
 */
#include "subbranch/popups/Pop_SubbranchUnlockTips.h"

#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchUnlockNewCityTipView)
REGISTER_COMPONENT(SubbranchUnlockNewStorefrontTipView)

namespace {

struct PendingTips {
    SubbranchCity city = SubbranchCity::XiAn;
    std::string storefrontId;
};

} // namespace

// The sentence is looked up here, but the name goes in as given, so callers translate it first.
std::string SubbranchUnlockNewCityTipView::Describe(const std::string& name) {
    return Format(ToLanguage("您已解锁<Color=#78DFFF>{0}</Color>,快去看看吧!"), name);
}

Ref<SubbranchUnlockNewCityTipView> SubbranchUnlockNewCityTipView::Open(SubbranchCity unlockCity) {
    App::Get<PendingTips>().city = unlockCity;
    return PopManager::Instance().Open<SubbranchUnlockNewCityTipView>(PopName::Pop_SubbranchUnlockNewCityTip);
}

void SubbranchUnlockNewCityTipView::OnEnable() {
    PopBase::OnEnable();
    // The enumerator's name doubles as the text key for the city.
    desTxt->SetText(Describe(ToLanguage(EnumName(App::Get<PendingTips>().city))));
}

Ref<SubbranchUnlockNewStorefrontTipView>
SubbranchUnlockNewStorefrontTipView::Open(const std::string& storefrontId) {
    App::Get<PendingTips>().storefrontId = storefrontId;
    return PopManager::Instance().Open<SubbranchUnlockNewStorefrontTipView>(
        PopName::Pop_SubbranchUnlockNewStorefrontTip);
}

void SubbranchUnlockNewStorefrontTipView::OnEnable() {
    PopBase::OnEnable();
    const std::string& id = App::Get<PendingTips>().storefrontId;
    // With no id stored the garden style is announced. An id without a row leaves text and picture
    // untouched.
    const StorefrontCfg* style = Subbranch::GetStorefonrtConfig(id.empty() ? "storefront_garden" : id);
    if (!style)
        return;
    desTxt->SetText(SubbranchUnlockNewCityTipView::Describe(ToLanguage(style->NameID)));
    m_MainIllustraction->SetSprite(style->IllustractionName);
}

} // namespace quorin
