/*
 * Checks that a bone is looked up by its name together with an action, so bones may share a name.
 */
#include "characters/looks/CharacterBone.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using CharacterBoneTest = AppTest;

TEST_F(CharacterBoneTest, TheActionDecidesBetweenBonesOfOneName) {
    Node& skeleton = *App::Get<Assets>().GetTemplate("Look_Thief").Instantiate().Find("Root");
    CharacterBoneRoot& bones = *skeleton.Get<CharacterBoneRoot>();
    EXPECT_EQ(bones.GetBone("Root", "Move")->GetContents().at(0)->GetName(), "RunawayDust");

    CharacterBone& idle = Node::Create("[Bone Root ]", Node::Create("Idle", skeleton)).Add<CharacterBone>();
    // The idle bone is added after the first lookup, so the children are read again before it is
    // asked for.
    bones.ReadBoneFromChilds();
    EXPECT_EQ(bones.GetBone("[Bone Root ]", "Idle").Get(), &idle);
    EXPECT_NE(bones.GetBone("Root", "Move").Get(), &idle);

    EXPECT_FALSE(bones.GetBone("Hand", "Move"));
    EXPECT_FALSE(bones.GetBone("Root", "Fly"));
    // Adding both counts requires two logged failures without tying either message to one lookup.
    EXPECT_EQ(m_Log->Take("NullResult") + m_Log->Take("null == actionNode"), 2);
}

} // namespace
} // namespace quorin
