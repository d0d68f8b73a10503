/*
 * Keeps the handlers by link in the one WingLinks that App holds, which the static methods share.
 * A gate asks there whether its link has a handler.
 */
#include "ui/wings/WingLinks.h"

#include "engine/base/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(WingGate)

void WingLinks::Register(WingLink link, Handler handler) {
    // A later registration for the same link replaces the earlier one.
    App::Get<WingLinks>().m_Handlers[link] = std::move(handler);
}

bool WingLinks::Has(WingLink link) {
    return App::Get<WingLinks>().m_Handlers.contains(link);
}

bool WingLinks::IsUnlocked(WingLink link) {
    if (!Has(link))
        return false;
    const auto isUnlocked = App::Get<WingLinks>().m_Handlers.at(link).isUnlocked;
    // A handler without a test counts as unlocked, while a missing handler counts as locked above.
    return !isUnlocked || isUnlocked();
}

bool WingLinks::Follow(WingLink link) {
    if (!Has(link))
        return false;
    App::Get<WingLinks>().m_Handlers.at(link).open();
    return true;
}

void WingLinks::RegisterESportsArea(std::string templateName) {
    App::Get<WingLinks>().m_ESportsArea = std::move(templateName);
}

const std::string& WingLinks::GetESportsArea() {
    return App::Get<WingLinks>().m_ESportsArea;
}

// Asked only on enabling: a handler that is registered later does not switch the node on again.
void WingGate::OnEnable() {
    if (!WingLinks::Has(m_Link))
        GetNode().SetActive(false);
}

} // namespace quorin
