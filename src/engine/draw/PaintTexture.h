#pragma once

#include "engine/base/AssetName.h"
#include "engine/draw/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorin {

class LiveTexture;

/// A picture over its node's rectangle whose texels can be rubbed out and brought back one by one.
/// They are counted from the bottom left; those outside the picture are ignored. It starts whole.
class PaintTexture : public Graphic {
public:
    PaintTexture() : Graphic(true) {}

    void SetPicture(SpriteName picture);
    int GetWidth();
    int GetHeight();

    void Erase(int x, int y);
    void Restore(int x, int y);
    void EraseAll();
    /// The share of the picture's total alpha that shows, 0 to 1.
    float GetShownShare();

    void Paint(Painter& painter) override;

private:
    FIELDS(m_Picture)

    /// Reads the picture on first use. Throws when there is no such sprite.
    LiveTexture& Surface();
    void Write(int x, int y, bool shown);

    SpriteName m_Picture;
    std::shared_ptr<const LiveTexture> m_Whole;
    std::shared_ptr<LiveTexture> m_Surface;
    std::int64_t m_WholeAlpha = 0;
    std::int64_t m_ShownAlpha = 0;
};

} // namespace quorin
