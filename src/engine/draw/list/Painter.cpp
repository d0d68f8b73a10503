/*
 * Takes shapes from a node's space to device pixels, cuts them to the clip and passes them to the
 * draw list with a faded, premultiplied tint.
 */
#include "engine/draw/list/Painter.h"

#include <algorithm>

namespace quorin {
namespace {

Texel Premultiply(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto channel = [alpha](float value) {
        // Adding 0.5 rounds to the nearest: red 1 at alpha 0.5 is 127.5 and becomes 128.
        return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

} // namespace

Painter Painter::With(const Affine& toDevice) const {
    Painter other = *this;
    other.m_Setting.toDevice = toDevice;
    return other;
}

void Painter::Fill(Polygon shape, const TextureKey& texture, Color tint, std::uint32_t whole) {
    shape.Transform(m_Setting.toDevice);
    const Rect bounds = shape.GetBounds();
    const Rect shown = bounds.Intersection(m_Setting.clip);
    if (shown.IsEmpty())
        return;
    if (shown != bounds)
        shape.Clip(m_Setting.clip);
    // Bounds that reach into the clip do not prove that the shape does, so clipping may leave
    // nothing.
    if (!shape.IsEmpty())
        m_List.Add(texture, shape, Premultiply(tint.WithAlpha(tint.a * m_Setting.alpha)), shown, whole);
}

} // namespace quorin
