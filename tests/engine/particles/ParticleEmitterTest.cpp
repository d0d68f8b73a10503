/*
 * Runs a burst and a stream side by side to check that the first goes away by itself while the
 * second stays small in number and ends when stopped.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"

namespace quorin {
namespace {

using ParticleEmitterTest = AppTest;

TEST_F(ParticleEmitterTest, ABurstRemovesItselfAndAStreamLevelsOff) {
    const auto burst = App::Get<Assets>().GetTemplate("Puff").Instantiate().Get<ParticleEmitter>();
    const auto stream = App::Get<Assets>().GetTemplate("Glitter").Instantiate().Get<ParticleEmitter>();
    EXPECT_GT(burst->GetParticleCount(), 0);
    RunSeconds(10);
    // The handle tests false once its emitter is gone.
    EXPECT_FALSE(burst);
    EXPECT_GT(stream->GetParticleCount(), 0);
    EXPECT_LT(stream->GetParticleCount(), 10);
    stream->Stop();
    RunSeconds(2);
    EXPECT_FALSE(stream->IsPlaying());
}

} // namespace
} // namespace quorin
