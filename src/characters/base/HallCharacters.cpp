#include "characters/base/HallCharacters.h"

#include "characters/movement/INavCharacterBridge.h"
#include "core/assets/AssetBundleManager.h"
#include "core/base/GameRootManager.h"
#include "engine/scene/Template.h"
#include "hall/scene/HallSceneNode.h"
#include "ui/root/ScreenNames.h"

namespace quorin {

namespace {

Routine AwaitArrival(std::shared_ptr<bool> hasArrived) {
    co_await WaitUntil([hasArrived] { return *hasArrived; });
}

} // namespace

Ref<Node> SpawnAtEntrance(const std::string& templateName, std::string_view groupName) {
    const auto* prefab =
        AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, templateName);
    const Ref<Node> group = GameRootManager::Instance().GetChild(GameViewName::GameView_Main, groupName);
    if (!prefab || !group)
        return {};

    Node& character = prefab->Instantiate(group);
    const Vec3 entrance = GameBase::GetSyncDeepPos(HallSceneNode::GetHallEnterExitPos());
    character.Get<INavCharacterBridge>()->InitNavAgent(entrance);
    return character;
}

Routine WalkTo(INavCharacterBridge& agent, Vec2 destination) {
    // Shared, since the walk goes on if the routine is stopped. The agent is told at once, so that the
    // routine itself holds no reference to it.
    auto hasArrived = std::make_shared<bool>(false);
    agent.AddDestination(destination, Callback<>::Unowned([hasArrived] { *hasArrived = true; }), false);
    return AwaitArrival(std::move(hasArrived));
}

} // namespace quorin
