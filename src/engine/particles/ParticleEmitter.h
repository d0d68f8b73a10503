#pragma once

#include <vector>

#include "engine/base/AssetName.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/draw/Drawable.h"

namespace quorin {

struct Sprite;

/// Throws small sprites about: one burst, a stream, or both. They live in the space of the node.
///
/// Lengths are pixels, 100 to the unit as with a SpriteRenderer: under a canvas, give the node a scale of
/// 100. A field of two numbers is a range that each particle draws from.
class ParticleEmitter : public Drawable {
public:
    /// Starts over, beside the particles that are still in the air. Where they fly follows the run's seed and
    /// the emitter's place in the scene, never what other objects were made (see `EffectSeeds`).
    void Play();
    /// Ends the stream; what is in the air lives on.
    void Stop() { m_IsEmitting = false; }
    void Clear() { m_Particles.clear(); }
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }

    void Paint(Painter& painter) override;

private:
    FIELDS(m_Sprites, m_Colors, m_Burst, m_Rate, m_Duration, m_Loop, m_PlayOnEnable, m_DestroyWhenDone,
           m_Area, m_Life, m_Speed, m_Direction, m_Gravity, m_Drag, m_Rotation, m_Spin, m_Scale, m_EndScale)

    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        float life;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Stream(float seconds);
    void Emit(int count);
    float Draw(Vec2 range) { return m_Random.Range(range.x, range.y); }

    std::vector<SpriteName> m_Sprites;
    std::vector<Color> m_Colors;
    int m_Burst = 0;      ///< At the start, and at each turn of a loop.
    float m_Rate = 0;     ///< Per second, for the duration.
    float m_Duration = 0; ///< Seconds. A loop without one streams for ever.
    bool m_Loop = false;
    bool m_PlayOnEnable = true;
    bool m_DestroyWhenDone = false; ///< The whole node.
    Vec2 m_Area{0, 0};              ///< Width and height of the box in which particles appear.
    Vec2 m_Life{1, 1};
    Vec2 m_Speed{0, 0};
    Vec2 m_Direction{0, 360}; ///< Degrees; 90 is up.
    float m_Gravity = 0;
    float m_Drag = 0; ///< The share of its speed that a particle loses per second, at first.
    Vec2 m_Rotation{0, 0};
    Vec2 m_Spin{0, 0};
    Vec2 m_Scale{1, 1};
    float m_EndScale = 1; ///< A factor.

    /// Its own, so that an effect does not shift the draws of the game's rules; seeded by `EffectSeeds` when
    /// it first plays.
    Random m_Random{0};
    bool m_Seeded = false;
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    float m_Elapsed = 0;
    float m_Owed = 0;
};

} // namespace quorin
