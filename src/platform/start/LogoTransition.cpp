#include "platform/start/LogoTransition.h"

#include "engine/assets/Assets.h"
#include "engine/base/App.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shine.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"

namespace quorin {

REGISTER_COMPONENT(LogoTransition)

LogoTransition& LogoTransition::Create() {
    LogoTransition& logo =
        *App::Get<Assets>().GetTemplate("LogoTransition").Instantiate().Get<LogoTransition>();
    logo.m_Group->SetAlpha(0);
    return logo;
}

Routine LogoTransition::ShowLogo() {
    constexpr float kFadeSeconds = 1;
    constexpr float kHoldSeconds = 0.8f;
    co_await Tweens::Fade(*m_Group, 1, kFadeSeconds);
    m_Shiny->Play();
    co_await WaitWhile([this] { return m_Shiny->IsPlaying(); });
    co_await WaitSeconds(kHoldSeconds);
    if (m_TaptapChannelIcon && m_TaptapWithChannel)
        Tweens::Fade(*m_TaptapChannelIcon, 0, kFadeSeconds);
    co_await Tweens::Fade(*m_Group, 0, kFadeSeconds);
    GetNode().Destroy();
}

} // namespace quorin
