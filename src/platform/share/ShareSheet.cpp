#include "platform/share/ShareSheet.h"

#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/draw/ScreenPicture.h"
#include "engine/storage/DataFolder.h"
#include "platform/analytics/ConversionTracking.h"
#include "platform/analytics/MStatisticsHelper.h"

namespace quorin {
namespace {

constexpr const char* kReceiver = "ShareSheet";
constexpr const char* kAnswerMethod = "ShareCallBack";

/// The path of the picture, or the empty text when there is nothing to take it with.
std::string TakePicture() {
    const auto camera = App::Find<ScreenPicture>();
    if (!camera)
        return {};
    const std::filesystem::path file = ShareSheet::PictureFile();
    try {
        std::filesystem::create_directories(file.parent_path());
        camera->Save(file);
    } catch (const std::exception& failure) {
        // The sentence is worth sharing on its own.
        LogWarning("No picture to share: {}", failure.what());
        return {};
    }
    return file.string();
}

} // namespace

ShareSheet::ShareSheet() {
    App::Get<NativeMessages>().Listen(kReceiver, kAnswerMethod,
                                      NativeMessages::Receiver::Unowned([](const std::string& text) {
                                          App::Get<ShareSheet>().OnNativeAnswer(text);
                                      }));
}

bool ShareSheet::IsAvailable() const {
    return CallNative(NativeClasses::kShareSheet, "isAvailable").IsTrue();
}

void ShareSheet::Share(ShareType type, const std::string& text, Answer answer) {
    if (m_IsUnderWay || !IsAvailable())
        return answer(false);
    m_IsUnderWay = true;
    m_Pending = std::move(answer);
    m_PendingType = type;
    CallNative(NativeClasses::kShareSheet, "share", {EnumName(type), text, TakePicture()});
}

std::filesystem::path ShareSheet::PictureFile() {
    return App::Get<DataFolder>().Temporary() / "share.png";
}

void ShareSheet::OnNativeAnswer(const std::string& text) {
    if (!m_IsUnderWay)
        return;
    m_IsUnderWay = false;
    const bool isShared = NativeResult{text}.IsTrue();
    if (isShared)
        ShareEvent(m_PendingType);
    std::exchange(m_Pending, {})(isShared);
}

void ShareSheet::ShareEvent(ShareType type) {
    MStatisticsHelper::TD_Event("Share", "type", EnumName(type));
    GDTActionTrackAdapter::reportShareActionWithChannel(EnumName(type));
}

} // namespace quorin
