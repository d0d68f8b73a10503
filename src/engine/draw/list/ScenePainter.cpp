#include "engine/draw/list/ScenePainter.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

namespace quorin {

const DrawList& ScenePainter::Paint(Vec2 size, Pace pace) {
    if (Layout* layout = App::Find<Layout>())
        layout->RunIfChanged();
    App::Get<GlyphAtlas>().Trim();
    m_List.Reset(size);

    const Rect view = Camera::VisibleArea();
    const Vec2 scale = size / view.Size();
    const Affine worldToDevice{{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
    for (const SceneOrder::Item& item : m_Order.FindDrawables(Scene::Instance().Root())) {
        const Rect shown = item.clip.Intersection(view);
        if (shown.IsEmpty())
            continue;
        const Rect clip{worldToDevice.Apply(Vec2(shown.min.x, shown.max.y)),
                        worldToDevice.Apply(Vec2(shown.max.x, shown.min.y))};
        Painter painter(m_List, {worldToDevice * item.node->GetWorld(), clip, item.alpha,
                                 scale.y / kPixelsPerUnit, pace});
        Guarded("Drawing", [&] { item.drawable->Paint(painter); });
    }
    return m_List;
}

} // namespace quorin
