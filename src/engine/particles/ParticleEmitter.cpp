/*
 * Simulates and paints a list of particles in the node's own space. Play begins a run with a
 * burst; each late update then moves and ages the particles, drops those whose life is over and
 * streams new ones while the run lasts. Painting derives size and opacity from age alone and
 * changes no particle.
 */
#include "engine/particles/ParticleEmitter.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Saturate.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/list/Painter.h"
#include "engine/draw/list/SpriteBrush.h"
#include "engine/scene/EffectSeeds.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/tween/Ease.h"

namespace quorin {

REGISTER_COMPONENT(ParticleEmitter)

namespace {

// Every particle swells in and fades out, over these shares of its life.
constexpr float kSwellShare = 0.15f;
constexpr float kFadeShare = 0.35f;

template <class T>
T PickFrom(const std::vector<T>& choices, Random& random) {
    // An empty list gives a default value and takes no draw. Otherwise the range must leave out
    // its upper bound, since the size is not a valid index.
    return choices.empty() ? T()
                           : choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

} // namespace

void ParticleEmitter::OnEnable() {
    // A run already started by a call to Play is not begun again, which would throw a second
    // burst.
    if (m_PlayOnEnable && !m_IsEmitting)
        Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    // Seeded once only, so a later run or turn of a loop continues the sequence and does not
    // repeat the first burst.
    if (!m_Seeded)
        m_Random = Random(EffectSeeds::For(GetNode()));
    m_Seeded = true;
    m_IsEmitting = true;
    m_Elapsed = 0;
    Emit(m_Burst);
}

void ParticleEmitter::OnLateUpdate() {
    if (!IsPlaying())
        return;
    const float seconds = FrameClock::Instance().DeltaTime();
    // An exponential makes two half steps slow a particle as much as one whole step. A drag of 1
    // keeps about 61% of the speed after half a second.
    const float keptSpeed = std::exp(-m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.velocity = (particle.velocity - Vec2(0, m_Gravity * seconds)) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // Streamed after the others have moved, so new particles are first painted where they
    // appeared, at age zero.
    if (m_IsEmitting)
        Stream(seconds);
    if (m_DestroyWhenDone && !IsPlaying())
        GetNode().Destroy();
}

void ParticleEmitter::Stream(float seconds) {
    m_Owed += m_Rate * seconds;
    // The fraction is carried over: at 50 a second and 60 frames a second, 0.83 is owed after one
    // frame and nothing appears; the next makes it 1.67, so one appears and 0.67 stays owed.
    const float due = std::floor(m_Owed);
    m_Owed -= due;
    Emit(SaturatingCast<int>(due));

    m_Elapsed += seconds;
    if (m_Elapsed >= m_Duration && !m_Loop)
        Stop();
    else if (m_Elapsed >= m_Duration && m_Duration > 0)
        Play();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Sprite* sprite = App::Get<Assets>().FindSprite(PickFrom(m_Sprites, m_Random).name);
        if (!sprite)
            return;
        const float heading = glm::radians(Draw(m_Direction));
        // Braces evaluate their initialisers from left to right, so a given seed hands its draws
        // to the same fields each time. Reordering the fields changes how seeded effects look.
        m_Particles.push_back({.sprite = sprite,
                               .color = PickFrom(m_Colors, m_Random),
                               .position = m_Area * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
                               .velocity = Vec2(std::cos(heading), std::sin(heading)) * Draw(m_Speed),
                               .rotation = Draw(m_Rotation),
                               .spin = Draw(m_Spin),
                               .scale = Draw(m_Scale),
                               .life = Draw(m_Life)});
    }
}

void ParticleEmitter::Paint(Painter& painter) {
    for (const Particle& particle : m_Particles) {
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        const float scale = particle.scale * std::lerp(1.f, m_EndScale, progress) *
                            ApplyEase(Ease::OutQuad, progress / kSwellShare);
        Color color = particle.color * GetColor();
        // Opacity is full until 0.65 of the life has passed and is down to half at 0.825.
        color.a *= std::min(1.f, (1 - progress) / kFadeShare);

        const Affine placement =
            Affine::From(particle.position / kPixelsPerUnit, particle.rotation, Vec2(scale));
        Painter placed = painter.With(painter.GetSetting().toDevice * placement);
        SpriteBrush(placed, *particle.sprite, SpriteEffect::None, color)
            .PaintWhole(SpriteRenderer::BoundsOf(*particle.sprite));
    }
}

} // namespace quorin
