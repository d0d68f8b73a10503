/*
 * Copies the depth of the interface's root node whenever the canvas is enabled; if the root moves
 * later, SyncZ has to be called again.
 */
#include "ui/widgets/messages/Canvas3D.h"

#include "core/nodes/NodeEdits.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Register.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(Canvas3D)

Canvas& Canvas3D::GetCanvas() const {
    return *GetNode().Get<Canvas>();
}

void Canvas3D::SyncZ() {
    // Without a UIManager the depth stays as it is.
    if (const Ref<UIManager> root = UIManager::Find())
        SetPositionZ(GetNode(), root->GetNode().GetPosition().z);
}

} // namespace quorin
