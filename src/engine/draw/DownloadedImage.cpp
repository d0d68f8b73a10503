/*
 * Turns a bitmap into a live texture and paints the whole of it over the node's rectangle, in the
 * graphic's colour.
 */
#include "engine/draw/DownloadedImage.h"

#include "engine/draw/list/Painter.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(DownloadedImage)

void DownloadedImage::SetPicture(const Bitmap& picture) {
    // A later picture replaces the texture of the one before.
    m_Texture = std::make_shared<LiveTexture>(picture, TexelRect{0, 0, picture.width, picture.height});
}

void DownloadedImage::Paint(Painter& painter) {
    if (m_Texture)
        painter.Fill(Polygon(GetNode().GetRect(), kWholeTexture), {.live = m_Texture.get()}, GetColor());
}

} // namespace quorin
