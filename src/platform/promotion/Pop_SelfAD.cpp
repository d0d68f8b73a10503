#include "platform/promotion/Pop_SelfAD.h"

#include "core/net/HttpClient.h"
#include "core/timers/DelayCallAction.h"
#include "engine/draw/DownloadedImage.h"
#include "engine/host/Device.h"
#include "engine/host/render/PictureFile.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/compliance/Authentication_Flow.h"

namespace quorin {
namespace {

/// A picture of the popup's size, as a PNG or JPEG, with room to spare.
constexpr std::size_t kMaxPictureBytes = 4 << 20;

} // namespace

REGISTER_COMPONENT(Pop_SelfAD)
REGISTER_ACTION(Pop_SelfAD, Btn_DownApp)
REGISTER_ACTION(Pop_SelfAD, Btn_Close)

void Pop_SelfAD::OpenSelfAD(PromotedApp app) {
    DelayCallAction::Instance().StartRoutine(OpenWhenAuthenticated(std::move(app)));
}

Routine Pop_SelfAD::OpenWhenAuthenticated(PromotedApp app) {
    constexpr float kDelaySeconds = 5;
    co_await WaitUntil([] { return Authentication_Flow::isAuth() || !Authentication_Flow::IsInUse(); });
    co_await WaitSeconds(kDelaySeconds);
    Authentication_Flow::OpenChild("Pop_SelfAD").Get<Pop_SelfAD>()->SetData(app);
}

void Pop_SelfAD::SetData(const PromotedApp& app) {
    m_AppName->SetText(app.AppName);
    m_DownUrl = app.DownUrl;
    if (app.ImageUrl.starts_with("https://") || app.ImageUrl.starts_with("http://"))
        HttpClient::Get(app.ImageUrl, kMaxPictureBytes, {this, &Pop_SelfAD::OnPictureArrived});
}

void Pop_SelfAD::OnPictureArrived(const HttpRet& reply) {
    if (const std::optional<Bitmap> picture = DecodePictureFile(reply.text))
        m_AdImage->SetPicture(*picture);
    else
        LogError("No picture of the promoted app: {}", reply.isOk() ? "it cannot be read" : reply.msg);
}

void Pop_SelfAD::Btn_DownApp() {
    App::Get<Device>().OpenUrl(m_DownUrl);
    Btn_Close();
}

void Pop_SelfAD::Btn_Close() {
    Authentication_Flow::RmoveChild(GetNode());
}

} // namespace quorin
