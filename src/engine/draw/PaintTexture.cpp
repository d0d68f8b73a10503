/*
 * Keeps two copies of a picture: a whole one that stays as it was read, and a surface that is
 * painted and rubbed out. Both are made by Surface() on first use, so whatever needs them or the
 * alpha sums goes through it first. Running sums of alpha give the shown share without a count
 * over all texels.
 */
#include "engine/draw/PaintTexture.h"

#include "engine/assets/Assets.h"
#include "engine/draw/list/Painter.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(PaintTexture)

void PaintTexture::SetPicture(SpriteName picture) {
    m_Picture = std::move(picture);
    // Dropping the surface is what makes the next use read the new picture, with nothing erased.
    m_Surface.reset();
}

int PaintTexture::GetWidth() {
    return Surface().GetWidth();
}

int PaintTexture::GetHeight() {
    return Surface().GetHeight();
}

void PaintTexture::Erase(int x, int y) {
    Write(x, y, false);
}

void PaintTexture::Restore(int x, int y) {
    Write(x, y, true);
}

void PaintTexture::EraseAll() {
    // Asking for the size reads the picture if need be, so the whole copy and its sum exist before
    // the surface is replaced.
    m_Surface = std::make_shared<LiveTexture>(GetWidth(), GetHeight());
    m_ShownAlpha = 0;
}

float PaintTexture::GetShownShare() {
    // Called for its effect: the sums hold for the current picture only once it has been read.
    Surface();
    return m_WholeAlpha > 0 ? static_cast<float>(m_ShownAlpha) / static_cast<float>(m_WholeAlpha) : 0;
}

void PaintTexture::Paint(Painter& painter) {
    if (!m_Picture.IsEmpty())
        painter.Fill(Polygon(GetNode().GetRect(), kWholeTexture), {.live = &Surface()}, GetColor());
}

LiveTexture& PaintTexture::Surface() {
    if (m_Surface)
        return *m_Surface;
    const Assets& assets = App::Get<Assets>();
    const Sprite* sprite = assets.FindSprite(m_Picture.name);
    if (!sprite)
        throw std::runtime_error(Format("There is no sprite \"{0}\"", m_Picture.name));

    // The sprite by itself: its page, decoded whole to cut it out, would be held for a moment at up to
    // 64 MiB.
    const Bitmap picture = assets.DecodeSprite(sprite->name);
    m_Whole = std::make_shared<LiveTexture>(picture, TexelRect{0, 0, picture.width, picture.height});
    m_Surface = std::make_shared<LiveTexture>(*m_Whole);
    m_WholeAlpha = 0;
    for (const Texel texel : m_Whole->GetTexels())
        m_WholeAlpha += texel.a;
    m_ShownAlpha = m_WholeAlpha;
    return *m_Surface;
}

void PaintTexture::Write(int x, int y, bool shown) {
    LiveTexture& surface = Surface();
    if (!surface.Contains(x, y))
        return;
    // Callers count y from the bottom, but rows run from the top: in a picture 10 high, y 0 is row
    // 9.
    const int row = surface.GetHeight() - 1 - y;
    const Texel texel = shown ? m_Whole->Get(x, row) : Texel();
    // The old texel must be read before it is overwritten. Erasing one of alpha 200 takes 200 off
    // the sum, and erasing it again takes off 0.
    m_ShownAlpha += texel.a - surface.Get(x, row).a;
    surface.Set(x, row, texel);
}

} // namespace quorin
