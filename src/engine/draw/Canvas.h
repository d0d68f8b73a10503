#pragma once

#include "engine/draw/Sortable.h"

namespace quorin {

/// Draws its subtree in tree order, as one thing on the UI layer.
class Canvas : public Sortable {
public:
    Canvas() : Sortable(SortingLayer::UI) {}

    /// No canvas lies above this one.
    bool IsRoot() const;

    /// A nested canvas is part of the one above unless it has its own order. Then it is lifted: it
    /// escapes clipping and tap blocking from above, and takes taps only with a Raycaster of its own.
    bool HasOwnOrder() const { return m_OwnOrder; }
    void SetOwnOrder(bool own) { m_OwnOrder = own; }

    /// Such a canvas covers the screen wherever the camera goes. Its units are reference pixels, and
    /// it is the reference size grown along one axis to the screen's shape.
    bool FollowsCamera() const { return m_FollowsCamera; }
    void SetFollowsCamera(bool follows);
    /// Runs by itself every frame. Call it to read positions straight after changing the camera.
    void FitToCamera();

private:
    FIELDS(m_OwnOrder, m_FollowsCamera)

    void OnBuilt() override { FitToCamera(); }
    void OnEnable() override { FitToCamera(); }
    void OnLateUpdate() override { FitToCamera(); }
    void Enlist(DrawParts& parts) override { parts.canvas = this; }

    bool m_OwnOrder = false;
    bool m_FollowsCamera = false;
};

/// Beside a Canvas, lets the graphics on it take taps.
class Raycaster : public Component {
private:
    void Enlist(DrawParts& parts) override { parts.hasRaycaster = true; }
};

} // namespace quorin
