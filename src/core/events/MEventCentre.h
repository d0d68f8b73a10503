#pragma once

#include "core/events/EventArgs.h"
#include "core/events/GameEventCentre.h"
#include "core/events/MEventType.h"

namespace quorin {

/// Raises and hears the game's events. A listener takes nothing or one record, and hears only the
/// broadcasts of its id that carry exactly that. It falls silent by itself when its owner is gone.
///
///     MEventCentre::AddListener(MEventType::OnAppAFK, this, &Shop::OnAppAFK);
///     MEventCentre::Broadcast(MEventType::OnAppAFK, OnAppAFKArgs{.IsLeave = true});
///     MEventCentre::RemoveListener(this);
class MEventCentre {
public:
    /// Adds a member function or lambda in its owner's name. An owner has one listener for an id; a second
    /// is refused with a warning.
    template <std::derived_from<Object> Owner, class Handler>
    static void AddListener(MEventType type, Owner* owner, Handler handler) {
        using Listener = decltype(ListenerFor(handler));
        AddOwned(type, owner, Listener(owner, std::move(handler)));
    }

    /// Removes all that was added in this owner's name.
    static void RemoveListener(const Object* owner);

    // Listeners that come and go singly, in nobody's name: `AddListener(id, {this, &Shop::Refresh})`, or
    // `AddListener<OnAppAFKArgs>(id, {this, &Shop::OnAppAFK})`, and `RemoveListener` with the same arguments.

    static void AddListener(MEventType type, Callback<> callback) { Add(type, std::move(callback)); }
    static void RemoveListener(MEventType type, Callback<> callback) { Remove(type, std::move(callback)); }

    template <class Record>
    static void AddListener(MEventType type, Callback<const Record&> callback) {
        Add(type, std::move(callback));
    }

    template <class Record>
    static void RemoveListener(MEventType type, Callback<const Record&> callback) {
        Remove(type, std::move(callback));
    }

    static void RemoveAll();

    /// An exception from a listener ends the broadcast and reaches the caller.
    static void Broadcast(MEventType type) { GameEventCentre::Instance().Broadcast(EnumName(type)); }

    template <class Record>
    static void Broadcast(MEventType type, const Record& record) {
        GameEventCentre::Instance().Broadcast(EnumName(type), record);
    }

private:
    // Never called: they only work out which record a handler takes.
    template <class Result, class Class, class... Record>
    static Callback<const std::remove_cvref_t<Record>&...> ListenerFor(Result (Class::*)(Record...));
    template <class Result, class Class, class... Record>
    static Callback<const std::remove_cvref_t<Record>&...> ListenerFor(Result (Class::*)(Record...) const);
    template <class Lambda>
    static auto ListenerFor(const Lambda&) -> decltype(ListenerFor(&Lambda::operator()));

    static void AddOwned(MEventType type, const Object* owner, const Delegate& callback);
    static void Add(MEventType type, const Delegate& callback);
    static void Remove(MEventType type, const Delegate& callback);
};

} // namespace quorin
