#pragma once

#include "engine/draw/Graphic.h"

#include <memory>

namespace quorin {

class LiveTexture;
struct Bitmap;

/// A picture that is no sprite, stretched over its node's rectangle. It shows nothing until it has one.
class DownloadedImage : public Graphic {
public:
    DownloadedImage() : Graphic(false) {}

    void SetPicture(const Bitmap& picture);
    bool HasPicture() const { return m_Texture != nullptr; }

    void Paint(Painter& painter) override;

private:
    std::shared_ptr<LiveTexture> m_Texture;
};

} // namespace quorin
