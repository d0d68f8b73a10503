/*
 * Switches between a question page and a complaint form, and closes once the player has chosen to
 * rate or has submitted the form.
 */
#include "platform/popups/Pop_RateUs.h"

#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "platform/popups/RateUsController.h"
#include "ui/root/UIManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_RateUs)

void Pop_RateUs::OnInited() {
    m_RateButton->onClick.Add(this, &Pop_RateUs::OnRate);
    m_ComplainButton->onClick.Add(this, [this] { ShowComplaintForm(true); });
    m_SubmitComplain->onClick.Add(this, &Pop_RateUs::OnSubmitComplaint);
}

void Pop_RateUs::ShowComplaintForm(bool isShown) {
    // The pages always get opposite states. `Opened` passes false, so the popup starts with the
    // question even if it was last closed on the form.
    m_QuestionPage->SetActive(!isShown);
    m_ComplainPage->SetActive(isShown);
}

void Pop_RateUs::OnRate() {
    RateUsController::OpenRateUsWeb();
    Close();
}

void Pop_RateUs::OnSubmitComplaint() {
    UIManager::ShowMessageCenter("Msg_RateUs_ThanksReport");
    Close();
}

} // namespace quorin
