#pragma once

#include "core/base/ISetData.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class CollectionInfoBoard;
class ShareButton;

/// Introduces a kind of customer after his first visit.
class Pop_NewCusEnter : public PopBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(m_CollectionInfoBoard, m_ShareButton)

    void Opened() override;
    void Closed() override;

    Ref<CollectionInfoBoard> m_CollectionInfoBoard;
    /// Tells friends who came.
    Ref<ShareButton> m_ShareButton;
};

} // namespace quorin
