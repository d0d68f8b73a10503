/*
 * Puts an ownership record on top of GameEventCentre, so that an owner can drop its listeners in
 * one call. AddOwned writes to both the CallInfo list and the listener table, and RemoveListener
 * and RemoveAll take from both; Add and Remove touch the table alone.
 */
#include "core/events/MEventCentre.h"

#include "core/log/LLog.h"
#include "engine/base/TypeName.h"

#include <algorithm>

namespace quorin {
namespace {

/// A listener that was added in its owner's name.
struct CallInfo {
    Ref<const Object> owner;
    MEventType type;
    Delegate callback;
};

std::vector<CallInfo>& CallInfos() {
    return App::Get<std::vector<CallInfo>>();
}

} // namespace

void MEventCentre::AddOwned(MEventType type, const Object* owner, const Delegate& callback) {
    if (!owner)
        return;
    std::vector<CallInfo>& infos = CallInfos();
    std::erase_if(infos, [](const CallInfo& info) { return !info.owner; });
    // Only type and owner are compared, so a different callback from the same owner for the same
    // event is refused too.
    if (std::ranges::any_of(infos,
                            [&](const CallInfo& info) { return info.type == type && info.owner == owner; })) {
        LLog::w(Format("添加了重复监听{0}", type), TypeName(typeid(*owner)));
        return;
    }
    infos.push_back({owner, type, callback});
    Add(type, callback);
}

void MEventCentre::RemoveListener(const Object* owner) {
    const auto isOwned = [owner](const CallInfo& info) { return info.owner == owner; };
    for (const CallInfo& info : CallInfos()) {
        if (isOwned(info))
            Remove(info.type, info.callback);
    }
    // Erased after the loop, which needs the stored callbacks to find the table's entries.
    std::erase_if(CallInfos(), isOwned);
}

void MEventCentre::RemoveAll() {
    CallInfos().clear();
    GameEventCentre::Instance().RemoveAll();
}

void MEventCentre::Add(MEventType type, const Delegate& callback) {
    GameEventCentre::Instance().AddListener(EnumName(type), callback);
}

void MEventCentre::Remove(MEventType type, const Delegate& callback) {
    GameEventCentre::Instance().RemoveListener(EnumName(type), callback);
}

} // namespace quorin
