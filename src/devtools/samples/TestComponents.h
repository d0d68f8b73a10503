#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <thread>
#include <vector>

// Components for test scenes. None of them takes part in the game's own flow: they act only where a test
// scene's template places them.

namespace quorin {

class Animator;
class TeamMemberNode;

/// Marks a node of a test scene and does nothing.
class EmptyTestComponent : public Component {};

struct TestCharacterAnimInfo {
    FIELDS(animator, clipName)

    Ref<Animator> animator;
    /// The animator's state to play.
    std::string clipName;
};

/// Plays a state on each of a row of characters, from a test scene's button.
class TestCharacterAnim : public Component {
public:
    /// Skips the entries without an animator.
    void Play() const;

    FIELDS(Infos)

    std::vector<TestCharacterAnimInfo> Infos;
};

/// Writes a warning and an error from a thread of its own, to show that the log takes lines from any
/// thread.
class TestLogInThread : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    std::thread m_Worker;
};

/// Fills a model, clones it member by member and logs what the clone holds.
class TestScripte : public Component {
private:
    void OnStart() override;
};

/// Brings a team member into a test scene.
class TestTeamMember : public Component {
public:
    static constexpr const char* kMemberID = "esports_teamMember_1001";

    Ref<TeamMemberNode> tmn;

private:
    void OnStart() override;
};

/// Drives the tutorial queue of a test scene from the keyboard: every press of Q asks for the `Null`
/// tutorial, over a record in which no tutorial is done yet.
class GuideTest : public Component {
public:
    static constexpr const char* kKey = "Q";

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// A node that only a scene being edited may keep: in the running game it goes at once.
class TEST_SceneObject : public GameBase {
private:
    void OnCreate() override;
};

} // namespace quorin
