/*
 * Each widget records itself on creation in one shared record, the newest replacing the last, and
 * `Instance` reads it back.
 */
#include "ui/widgets/progress/LoadingRes.h"

#include "engine/base/App.h"
#include "engine/scene/Register.h"
#include "ui/views/LoadingProgressBar.h"

namespace quorin {

REGISTER_COMPONENT(LoadingRes)
REGISTER_COMPONENT(UILoadRes)

namespace {

struct LatestLoadingWidgets {
    Ref<LoadingRes> bar;
    Ref<UILoadRes> cover;
};

} // namespace

Ref<LoadingRes> LoadingRes::Instance() {
    return App::Get<LatestLoadingWidgets>().bar;
}

// The highest value so far wins: after 40, a call with 25 keeps the bar at 0.4. Nothing here
// lowers it again.
void LoadingRes::SetVaule(float value) {
    constexpr float kFull = 100;
    tempValue = std::max(tempValue, value);
    m_ProgressBar->SetValue(tempValue / kFull);
}

void LoadingRes::OnCreate() {
    App::Get<LatestLoadingWidgets>().bar = this;
    SetActive(true);
}

Ref<UILoadRes> UILoadRes::Instance() {
    return App::Get<LatestLoadingWidgets>().cover;
}

void UILoadRes::OnCreate() {
    App::Get<LatestLoadingWidgets>().cover = this;
}

} // namespace quorin
