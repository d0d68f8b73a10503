#pragma once

#include <vector>

#include "engine/base/NamedEnum.h"

namespace quorin {

/// How a value travels between two others. `Step` holds the first until the very end.
NAMED_ENUM(Ease, Linear, InQuad, OutQuad, OutCubic, OutSine, InOutSine, InBack, OutBack, Step)

/// Maps progress 0..1 to eased progress; the back eases leave that range on the way.
float ApplyEase(Ease ease, float progress);

/// A smooth line through key points, for motions that no stock ease describes. It never overshoots a key.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    bool IsEmpty() const { return m_Keys.empty(); }

    /// Holds the first and the last value outside the keys. An empty curve is the identity.
    float Evaluate(float time) const;

private:
    float Chord(size_t from) const;
    float Slope(size_t index) const;

    std::vector<Key> m_Keys;
};

} // namespace quorin
