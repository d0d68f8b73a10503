#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Canvas;

/// Keeps a canvas of the world at the depth of the interface.
class Canvas3D : public GameBase {
public:
    Canvas& GetCanvas() const;
    void SyncZ();

private:
    void OnEnable() override { SyncZ(); }
};

} // namespace quorin
