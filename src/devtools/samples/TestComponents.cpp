/*
 * Registers the test-scene components and holds the experiments they run on creation, on start, on
 * a key press or when called. What they keep for later is one worker thread and one created node.
 * GuideTest looks the GuideManager up at each use and stores no reference, so without a manager it
 * does nothing.
 */
#include "devtools/samples/TestComponents.h"

#include "devtools/samples/TestModels.h"
#include "engine/animation/Animator.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "esports/wing/TeamMemberNode.h"
#include "guide/manager/BaseGuidePoint.h"
#include "guide/manager/GuideManager.h"
#include "ui/tools/GameResources.h"

namespace quorin {

REGISTER_COMPONENT(EmptyTestComponent)
REGISTER_COMPONENT(TestCharacterAnim)
REGISTER_COMPONENT(TestLogInThread)
REGISTER_COMPONENT(TestScripte)
REGISTER_COMPONENT(TestTeamMember)
REGISTER_COMPONENT(TEST_SceneObject)
REGISTER_COMPONENT(GuideTest)

void TestCharacterAnim::Play() const {
    for (const TestCharacterAnimInfo& info : Infos)
        if (info.animator)
            info.animator->Play(info.clipName, 0, 0);
}

void TestLogInThread::OnStart() {
    m_Worker = std::thread([] {
        LogWarning("1");
        LogError("1");
    });
}

void TestLogInThread::OnDestroy() {
    // A std::thread destroyed while still joinable ends the process, so the worker is joined
    // first; joinable() is false if OnStart never ran.
    if (m_Worker.joinable())
        m_Worker.join();
}

void TestScripte::OnStart() {
    CTestModel model;
    for (const char* key : {"0", "1", "2"})
        model.dic.emplace(key, std::make_shared<CTestModelArgs>());
    model.SetProp();
    model.SetStr();
    // The copied map holds the same shared_ptrs, so ShowDic logs the very numbers drawn for the
    // source, while str and propInt are separate copies.
    const CTestModel clone = CustomMemberwiseCloneExtend::Clone(model);
    clone.ShowStr();
    clone.ShowDic();
    clone.ShowProp();
}

void TestTeamMember::OnStart() {
    tmn = GameResources::CreateSceneObject<TeamMemberNode>("Agent_TeamMember", GetNode());
    if (tmn)
        tmn->SetID(kMemberID);
}

void GuideTest::OnStart() {
    if (const Ref<GuideManager> guide = GuideManager::Find())
        guide->Init(GuideDataModel({}));
}

void GuideTest::OnUpdate() {
    if (!App::Get<Input>().WasKeyPressed(kKey))
        return;
    // Neither lambda captures anything, so the callbacks need nothing from this component when
    // they run later.
    if (const Ref<GuideManager> guide = GuideManager::Find())
        guide->StartGuide(GuideGroupType::Null, Callback<BaseGuidePoint&>::Unowned([](BaseGuidePoint& point) {
                              LogInfo("{0} 完成步骤 {1}", EnumName(point.GetGuideGroupType()),
                                      point.GetOrder());
                          }),
                          Callback<>::Unowned([] { LogInfo("完成所有引导"); }));
}

void TEST_SceneObject::OnCreate() {
    GameBase::OnCreate();
    LogInfo("Destroy In Editor");
    GetNode().Destroy();
}

} // namespace quorin
