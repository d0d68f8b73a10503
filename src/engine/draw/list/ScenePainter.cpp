#include "engine/draw/list/ScenePainter.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace quorin {
namespace {

/// How far short of the screen's edge, in device pixels, a cover may stop: no pixel's centre lies there.
constexpr float kCoverSlack = 0.01f;

bool IsUpright(const Affine& mapping) {
    return mapping.xAxis.y == 0 && mapping.yAxis.x == 0;
}

/// Whether the item hides the whole screen: opaque, unfaded, unturned, and over all of it.
bool HidesTheScreen(const SceneOrder::Item& item, const Affine& worldToDevice, Vec2 size) {
    if (item.alpha < 1 || !item.drawable->IsOpaque())
        return false;
    const Affine toDevice = worldToDevice * item.node->GetWorld();
    if (!IsUpright(toDevice))
        return false;
    const Rect screen{Vec2(kCoverSlack), size - kCoverSlack};
    const Rect covered = toDevice.Apply(item.node->GetRect());
    const Rect clip = worldToDevice.Apply(item.clip);
    return covered.Intersection(clip).Intersection(screen) == screen;
}

} // namespace

const DrawList& ScenePainter::Paint(Vec2 size, Pace pace) {
    if (Layout* layout = App::Find<Layout>())
        layout->RunIfChanged();
    App::Get<GlyphAtlas>().Trim();
    m_List.Reset(size);

    const Rect view = Camera::VisibleArea();
    const Vec2 scale = size / view.Size();
    const Affine worldToDevice{{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
    const std::span<const SceneOrder::Item> items = m_Order.FindDrawables(Scene::Instance().Root());
    // What an opaque layer over the whole screen hides is not drawn: the hall under an arcade game.
    const auto cover = std::find_if(items.rbegin(), items.rend(), [&](const SceneOrder::Item& item) {
        return HidesTheScreen(item, worldToDevice, size);
    });
    const auto first = cover == items.rend() ? 0 : static_cast<std::size_t>(items.rend() - cover - 1);
    // A plain cover is the picture's ground, to which the driver may clear it: the night behind the logo.
    const bool hasGround = cover != items.rend() && cover->drawable->IsPlain();
    for (const SceneOrder::Item& item : items.subspan(first)) {
        const Rect shown = item.clip.Intersection(view);
        if (shown.IsEmpty())
            continue;
        const Rect clip{worldToDevice.Apply(Vec2(shown.min.x, shown.max.y)),
                        worldToDevice.Apply(Vec2(shown.max.x, shown.min.y))};
        Painter painter(m_List, {worldToDevice * item.node->GetWorld(), clip, item.alpha,
                                 scale.y / kPixelsPerUnit, pace});
        const bool isPainted = Guarded("Drawing", [&] { item.drawable->Paint(painter); });
        if (isPainted && hasGround && &item == &items[first])
            m_List.MarkGround();
    }
    return m_List;
}

} // namespace quorin
