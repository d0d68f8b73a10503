#pragma once

#include "engine/scene/Component.h"
#include "save/files/SaveFault.h"

namespace quorin {

class Text;

/// A strip at the top of every screen that stays while the game cannot save, says why, and goes as soon
/// as a save works again. What the player earns meanwhile is kept and written then.
class SaveTroubleNotice : public Component {
private:
    FIELDS(Box_, Message_)

    void OnUpdate() override;

    Ref<Node> Box_;
    Ref<Text> Message_;
    SaveFault m_Shown = SaveFault::None;
};

} // namespace quorin
