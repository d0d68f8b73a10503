/*
 * Finds a network for an ad by scanning the adapter list it shares with its owner. Subclasses
 * supply the readiness test, the showing and the order of preference, and Show combines them.
 */
#include "platform/ads/choice/AdFormat.h"

#include "engine/base/App.h"
#include "engine/host/Device.h"

#include <algorithm>

namespace quorin {

AdReadiness AdFormat::Query(ADTYPE type) const {
    // Readiness concerns the requested type, whereas the names below list all ready networks, so
    // the two can differ.
    AdReadiness readiness{.ready = Pick(type) != nullptr};
    for (const auto& adapter : m_Adapters) {
        if (HasAd(*adapter)) {
            readiness.names.append(EnumName(adapter->adType)).append(",");
        }
    }
    return readiness;
}

void AdFormat::Show(ADTYPE type) {
    if (type != ADTYPE::A_Auto && Query(type).ready) {
        ShowOn(type);
        return;
    }
    // A named network without an ad falls through to here, and the request ends if no other has
    // one either.
    if (!Query(ADTYPE::A_Auto).ready) {
        return;
    }
    for (const ADTYPE candidate : Order()) {
        // The order may name networks that are not registered. ShowOn returns false for those and
        // the next one is tried.
        if (ShowOn(candidate)) {
            return;
        }
    }
}

AdBase* AdFormat::Registered(ADTYPE type) const {
    const auto found = std::ranges::find(m_Adapters, type, &AdBase::adType);
    return found == m_Adapters.end() ? nullptr : found->get();
}

AdBase* AdFormat::Pick(ADTYPE type) const {
    const bool anyWillDo = type == ADTYPE::A_Auto || type == ADTYPE::A_Config;
    for (const auto& adapter : m_Adapters) {
        if ((anyWillDo || adapter->adType == type) && HasAd(*adapter)) {
            return adapter.get();
        }
    }
    return nullptr;
}

std::vector<ADTYPE> AdFormat::LanguageOrder(std::vector<ADTYPE> chinese, std::vector<ADTYPE> other) const {
    // The condition selects one of the two parameters itself, so the chosen list is moved and not
    // copied.
    std::vector<ADTYPE> order = std::move(IsSimplifiedChinese() ? chinese : other);
    for (const auto& adapter : m_Adapters) {
        // Given A_Admob and A_GDT with an A_Auto adapter registered, the result is A_Admob, A_GDT,
        // A_Auto. Without this step, Show would never try a network missing from the preferred
        // list.
        if (std::ranges::find(order, adapter->adType) == order.end()) {
            order.push_back(adapter->adType);
        }
    }
    return order;
}

bool AdFormat::IsSimplifiedChinese() {
    return App::Get<Device>().Language() == SystemLanguage::ChineseSimplified;
}

} // namespace quorin
