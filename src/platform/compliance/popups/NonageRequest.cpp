/*
 * Opens the web page on minors' play time when either button is clicked; both share one handler,
 * and the second button may be absent.
 */
#include "platform/compliance/popups/NonageRequest.h"

#include "core/log/Log.h"
#include "engine/base/App.h"
#include "engine/controls/Button.h"
#include "engine/data/Settings.h"
#include "engine/scene/Register.h"
#include "platform/sdk/WebPages.h"

namespace quorin {

REGISTER_COMPONENT(NonageRequest)

void NonageRequest::OnEnable() {
    m_Button1->onClick.Add(this, &NonageRequest::OnClickButton);
    if (m_Button2)
        m_Button2->onClick.Add(this, &NonageRequest::OnClickButton);
}

void NonageRequest::OnDisable() {
    // Mirrors OnEnable. Without the removal, each further enabling would add the handler again and
    // one click would open the page several times.
    m_Button1->onClick.Remove(this, &NonageRequest::OnClickButton);
    if (m_Button2)
        m_Button2->onClick.Remove(this, &NonageRequest::OnClickButton);
}

void NonageRequest::OnClickButton() const {
    Log::i("点击 未成年通知 按钮");
    ShowWebPage(App::Get<Settings>().Get<std::string>("compliance.minorsNoticeUrl"), m_Url1);
}

} // namespace quorin
