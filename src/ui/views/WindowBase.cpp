/*
 * Shows and hides a window's node, and keeps the open flag and the count of openings in step.
 */
#include "ui/views/WindowBase.h"

#include "engine/scene/Node.h"
#include "ui/root/GuideState.h"

namespace quorin {

void WindowBase::Open() {
    if (m_IsOpen)
        return;
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
    ++m_OpenTimes;
    m_IsOpen = true;
}

void WindowBase::Close() {
    GetNode().SetActive(false);
    m_IsOpen = false;
    HideGuideHand();
}

} // namespace quorin
