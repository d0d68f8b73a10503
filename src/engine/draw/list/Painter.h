#pragma once

#include "engine/base/Color.h"
#include "engine/draw/list/DrawList.h"
#include "engine/draw/list/Polygon.h"

namespace quorin {

/// Whether a picture is one of a running series, where work may be put off to the next, or stands alone.
enum class Pace { Running, Still };

/// What one drawable draws with. It places, clips and fades shapes, and drops those that do not show.
class Painter {
public:
    struct Setting {
        /// From the node's space to device pixels, y down.
        Affine toDevice;
        /// In device pixels.
        Rect clip;
        float alpha = 1;
        /// Device pixels to one reference pixel of something that is not scaled.
        float density = 1;
        Pace pace = Pace::Still;
    };

    Painter(DrawList& list, const Setting& setting) : m_List(list), m_Setting(setting) {}

    const Setting& GetSetting() const { return m_Setting; }
    /// A painter that draws through another mapping.
    Painter With(const Affine& toDevice) const;

    /// Whether any of the rectangle may be seen.
    bool Shows(const Rect& rect) const { return m_Setting.toDevice.Apply(rect).Overlaps(m_Setting.clip); }
    /// A piece of the drawing `whole` from `StartWhole`, or a shape by itself at 0.
    void Fill(Polygon shape, const TextureKey& texture, Color tint, std::uint32_t whole = 0);
    /// A number for the pieces of one drawing whose edges meet, which are kept or drawn again together.
    std::uint32_t StartWhole() { return m_List.StartWhole(); }

private:
    DrawList& m_List;
    Setting m_Setting;
};

} // namespace quorin
