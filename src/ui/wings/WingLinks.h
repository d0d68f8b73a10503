#pragma once

#include "engine/base/Callback.h"
#include "engine/base/NamedEnum.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace quorin {

/// The ways that lead from the cafe into a wing.
// clang-format off
NAMED_ENUM(WingLink,
    // E-sports
    ESportsTeam, ESportsMatch, Sponsor, MOBALadder,
    // Chain stores
    ChainStores, ChainStoresUnlocked,
    ShopManagers,
    // Mini-games
    VipGame, VipGameAddPlays, VipRanking, HardwareGame,
    DeveloperPanel)
// clang-format on

/// How the cafe reaches its wings without knowing them. A wing registers its handlers when the ports are
/// wired; a control whose link has none stays hidden or shut.
class WingLinks {
public:
    struct Handler {
        Callback<> open;
        /// For a link whose lock only the wing understands. Null means never locked.
        bool (*isUnlocked)() = nullptr;
    };

    static void Register(WingLink link, Handler handler);
    static bool Has(WingLink link);
    /// False without a handler.
    static bool IsUnlocked(WingLink link);
    /// Does nothing and answers false without a handler.
    static bool Follow(WingLink link);

    /// Names the template of the area to the left of the hall. Its root is a `BaseSceneNode`.
    static void RegisterESportsArea(std::string templateName);
    /// Empty while the hall has no neighbour on that side.
    static const std::string& GetESportsArea();

private:
    std::map<WingLink, Handler> m_Handlers;
    std::string m_ESportsArea;
};

/// Switches its node off if its link leads nowhere: `WingGate: {link: HardwareGame}`.
class WingGate : public Component {
private:
    FIELDS(m_Link)

    void OnEnable() override;

    WingLink m_Link{};
};

} // namespace quorin
