/*
 * Defines two commands as static Verb objects: one puts the hall on screen without the main view,
 * the other decorates it through the save records. The first loads the game, instantiates the hall
 * scene and provides a substitute view through the App before the saved rubbish and drops are
 * restored. The second changes user data rather than nodes, saves it, and steps the game so that
 * the change can show.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "core/base/GameRootManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/floor/RubbishNode.h"
#include "playtest/GameDriver.h"
#include "playtest/Verb.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "save/records/vip/VipRoomUserData.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/messages/UINotification.h"

#include <map>
#include <memory>
#include <span>

namespace quorin {

namespace {

/// Passes the bare hall off as the main view, which is where drops and rubbish look for their parents.
class BareHallView final : public GameViewNodes {
public:
    explicit BareHallView(Node& scene) : m_Scene(scene) {}
    // The requested name is ignored: whichever view a caller asks for, it gets the hall scene.
    Ref<Node> FindActive(GameViewName) override { return m_Scene; }

private:
    Ref<Node> m_Scene;
};

const Verb kHall("hall", "Loads the game and shows the bare hall: no HUD, no tutorial, and nobody comes in.",
                 [](GameDriver& game, const Arguments&) {
                     game.LoadGame();
                     Node& root = GameRootManager::Instance().GetGameViewParent();
                     Node& scene = App::Get<Assets>().GetTemplate("HallScene").Instantiate(root);
                     // Has to come after the scene exists, because the view wraps it, and before
                     // the two DeserializeAll calls, which look up their parents through
                     // GameViewNodes.
                     App::Provide<GameViewNodes>(std::make_shared<BareHallView>(scene));
                     RubbishNode::DeserializeAll();
                     DropAwardNode::DeserializeAll();
                     game.Step();
                 });

const Verb
    kFurnish("furnish N",
             "Fills every slot of the hall, and of the VIP room once it is open, with its Nth decoration, "
             "or with its last.",
             [](GameDriver& game, const Arguments& arguments) {
                 HallDecorationUserData& owned = GameDataManager::HallDecorationUserData();
                 // Rows seen so far per DecType. It lives outside the lambda, so the count carries
                 // on from the hall table into the VIP table.
                 std::map<std::string, int> rowsOfSlot;
                 const auto furnish = [&](std::span<const HallDecorateCfg> rows) {
                     for (const auto& row : rows) {
                         // Each row up to the Nth is added and used in table order, so the Nth is
                         // used last, or the type's final row if it has fewer. With three rows and
                         // N = 2, counts 1 and 2 pass and 3 is skipped; with N = 5 all three pass.
                         // N = 0 skips everything.
                         if (++rowsOfSlot[row.DecType] > arguments.Integer(0))
                             continue;
                         owned.AddDec(row.ID, false);
                         owned.UseDecoration(row.ID);
                     }
                 };
                 furnish(GameDataManager::HallDecoratCfgs().hallDecoratCfgs());
                 if (GameDataManager::VipRoomUserData().IsUnlock)
                     furnish(GameDataManager::HallDecoratCfgs().vipDecoratCfgs());
                 // Saved once, after both tables, so the record is written with the final choice
                 // for every slot.
                 owned.SaveData();
                 game.Step();
                 // Or the news of it all would cover the hall for minutes.
                 UIManager::Instance().GetNotification()->ClearnAll(true);
                 game.Step();
             });

} // namespace

} // namespace quorin
