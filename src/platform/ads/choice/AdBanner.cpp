/*
 * Shows any of three formats through the pair of adapter methods held in m_Kind.
 */
#include "platform/ads/choice/AdBanner.h"

#include "core/log/Log.h"
#include "core/tools/Tools.h"
#include "engine/base/Format.h"

namespace quorin {

bool AdBanner::ShowOn(ADTYPE type) {
    AdBase* adapter = Registered(type);
    if (!adapter || !HasAd(*adapter)) {
        return false;
    }
    Log::i(Format("======显示 {0}{1}", EnumName(type), m_Kind.logName));
    (adapter->*m_Kind.show)(ADTYPE::A_Auto);
    return true;
}

std::vector<ADTYPE> AdBanner::Order() const {
    using enum ADTYPE;
    // The shuffle undoes the language's preference, so only membership counts: the four named
    // networks and every other registered one.
    return Tools::RandomSortList(
        LanguageOrder({A_TTAd, A_GDT, A_Admob, A_MTGAD}, {A_Admob, A_GDT, A_TTAd, A_MTGAD}));
}

} // namespace quorin
