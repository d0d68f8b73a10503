#pragma once

#include "ui/popups/PopBase.h"

namespace quorin {

class Button;

/// Sends a happy player to the store, and lets an unhappy one have his say here.
class Pop_RateUs : public PopBase {
private:
    FIELDS(m_ComplainButton, m_RateButton, m_SubmitComplain, m_QuestionPage, m_ComplainPage)

    void OnInited() override;
    void Opened() override { ShowComplaintForm(false); }
    void ShowComplaintForm(bool isShown);
    void OnRate();
    void OnSubmitComplaint();

    Ref<Button> m_ComplainButton;
    Ref<Button> m_RateButton;
    Ref<Button> m_SubmitComplain;
    Ref<Node> m_QuestionPage;
    Ref<Node> m_ComplainPage;
};

} // namespace quorin
