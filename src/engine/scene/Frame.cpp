#include "engine/scene/Frame.h"

#include "engine/animation/Animator.h"
#include "engine/controls/PointerDispatcher.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace quorin {

void RunFrame() {
    FrameClock& clock = FrameClock::Instance();
    Scene& scene = Scene::Instance();
    RoutineRunner& routines = App::Get<RoutineRunner>();

    clock.BeginFrame();
    App::Get<Input>().BeginFrame();
    App::Get<PointerDispatcher>().Run();
    scene.RunStarts();

    while (clock.NextFixedStep()) {
        scene.RunFixedUpdates();
        routines.Run(RoutinePhase::FixedStep);
    }

    scene.RunUpdates();
    routines.Run(RoutinePhase::Frame);
    // What was made in this frame starts before it is first seen.
    scene.RunStarts();

    // Tweens go first, so that what their callbacks activate is posed before it is drawn.
    App::Get<TweenRunner>().Update(clock.DeltaTime());
    Animator::UpdateAll(clock.DeltaTime());

    scene.RunLateUpdates();
    App::Get<Layout>().Run();

    routines.Run(RoutinePhase::EndOfFrame);
    scene.DestroyDoomed();
    scene.RunPostRenders();
}

} // namespace quorin
