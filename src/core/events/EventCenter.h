#pragma once

#include "engine/base/Callback.h"
#include "engine/base/NamedEnum.h"

#include <any>
#include <string>

namespace quorin {

NAMED_ENUM(EventCenterName, PlayVideoName, PlayInterstitialName, RewardComplete, RewardClose, RewardFail,
           InterstitialClose, AdClose, PlayAd, TopOnEcpm, UserInfo, LoginOut, SwitchAccount, IDFA,
           LanguageChanged, OnUserDataSignError, Ecpm, ADSourceName)

/// Loose notifications by name, from the SDK layer and between screens. Unlike `MEventCentre` it checks
/// neither types nor duplicates, and a restart does not clear it. Main thread only.
///
/// A handler is a member function or lambda that takes nothing, or the payload as `const std::any&`.
class EventCenter {
public:
    /// One of the SDK's events, or any text.
    struct Name {
        Name(EventCenterName name) : text(EnumName(name)) {}
        Name(std::string name) : text(std::move(name)) {}
        Name(std::string_view name) : text(name) {}
        Name(const char* name) : text(name) {}

        std::string text;
    };

    template <std::derived_from<Object> Target, class Handler>
    static void AddEvent(Target* target, const Name& name, Handler handler) {
        if constexpr (std::is_constructible_v<Action, Target*, Handler>) {
            Add(name, Action(target, std::move(handler)));
        } else {
            const Callback<> plain(target, std::move(handler));
            Add(name, Action(target, [plain](const std::any&) { plain(); }));
        }
    }

    /// Becomes the name's only listener.
    template <std::derived_from<Object> Target, class Handler>
    static void SetEvent(Target* target, const Name& name, Handler handler) {
        Clear(name);
        AddEvent(target, name, std::move(handler));
    }

    /// Removes the target's listeners under every name.
    static void RemoveEvent(const Object* target);

    /// Also reaches listeners that are added while it runs. Send a text as `std::string`.
    static void SendEvent(const Name& name, const std::any& payload = {});

    /// The listeners held under every name, removed ones included until the next add sweeps them.
    static std::size_t ListenerCount();

private:
    using Action = Callback<const std::any&>;

    static void Add(const Name& name, Action action);
    static void Clear(const Name& name);
};

} // namespace quorin
