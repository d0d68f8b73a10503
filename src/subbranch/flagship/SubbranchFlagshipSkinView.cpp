/*
 * Finds a floor's storefront in one city's building and writes the building's name; the window
 * that places the building starts its floors and listens to its rename button.
 */
#include "subbranch/flagship/SubbranchFlagshipSkinView.h"

#include "core/log/LLog.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "subbranch/flagship/SubbranchStorefrontView.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchFlagshipSkinView)

Ref<SubbranchStorefrontView> SubbranchFlagshipSkinView::GetStorefontView(int floor) const {
    // With six storefronts 5 passes, while -1 and 6 are logged and give an empty Ref, so callers
    // test the answer.
    if (floor < 0 || floor >= std::ssize(m_Storefronts)) {
        LLog::w("分店", Format("GetStorefontView Fail floorIndex={0} m_Storefronts.Length={1}", floor,
                               m_Storefronts.size()));
        return {};
    }
    return m_Storefronts[floor];
}

void SubbranchFlagshipSkinView::SetFlagshipName(const std::string& name) {
    m_FlagshipName->SetText(name);
}

} // namespace quorin
