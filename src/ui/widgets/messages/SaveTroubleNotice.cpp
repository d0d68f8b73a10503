/*
 * Polls the current save fault at each update and shows, rewords or hides the notice only when the
 * fault changes.
 */
#include "ui/widgets/messages/SaveTroubleNotice.h"

#include "core/language/ToLanguage.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/files/GameDataSaveBufferHelper.h"

namespace quorin {

REGISTER_COMPONENT(SaveTroubleNotice)

void SaveTroubleNotice::OnUpdate() {
    const SaveFault fault = GameDataSaveBufferHelper::CurrentFault();
    // m_Shown starts as None, so a start without faults leaves the box untouched, and it has to be
    // inactive to begin with.
    if (fault == m_Shown)
        return;
    m_Shown = fault;
    Box_->SetActive(fault != SaveFault::None);
    if (fault != SaveFault::None) {
        Message_->SetTextId(TextId(std::string(SaveFaultText(fault))));
        LogInfo("== The player is told that the game cannot save ({0})", SaveFaultText(fault));
    }
}

} // namespace quorin
