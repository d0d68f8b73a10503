/*
 * Keeps a few progress flags and one host component in a single object held by App, so that static
 * calls from anywhere share the same state. A flag changes only through its setter, and the one
 * for the hall can only be switched on here.
 */
#include "core/lifecycle/GameLifecycle.h"

#include "engine/base/App.h"
#include "engine/scene/Node.h"

namespace quorin {

bool GameLifecycle::IsGameInied() {
    return App::Get<GameLifecycle>().m_IsInitialised;
}

void GameLifecycle::SetGameInied(bool isInitialised) {
    App::Get<GameLifecycle>().m_IsInitialised = isInitialised;
}

bool GameLifecycle::HasEnteredHall() {
    return App::Get<GameLifecycle>().m_HasEnteredHall;
}

void GameLifecycle::SetHallEntered() {
    App::Get<GameLifecycle>().m_HasEnteredHall = true;
}

bool GameLifecycle::isTapTapCheck() {
    return App::Get<GameLifecycle>().m_IsUnderReview;
}

void GameLifecycle::SetTapTapCheck(bool isUnderReview) {
    App::Get<GameLifecycle>().m_IsUnderReview = isUnderReview;
}

Component& GameLifecycle::Host() {
    Ref<Component>& host = App::Get<GameLifecycle>().m_Host;
    // A reference to the stored Ref, so that the component made below is kept and later calls
    // return the same one.
    if (!host)
        host = Node::Create("GameManager").Add<Component>();
    return *host;
}

void GameLifecycle::SetHost(Component& host) {
    App::Get<GameLifecycle>().m_Host = host;
}

} // namespace quorin
