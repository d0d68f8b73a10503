/*
 * Holds the behaviour of several small popups and of the button that opens another game, none of
 * which depends on the others. The settings popup shows a banner for as long as it is open, and
 * the time popup closes itself once the server's time is known.
 */
#include "platform/popups/SimplePops.h"

#include "config/settings/GameSettings.h"
#include "core/text/Strings.h"
#include "core/time/GetServerTime.h"
#include "engine/base/App.h"
#include "engine/host/Device.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/start/UpdateVersionHelper.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_Settings)
REGISTER_COMPONENT(Pop_GameMiJi)
REGISTER_COMPONENT(Pop_SyncTime)
REGISTER_COMPONENT(Pop_VersionUpdate)
REGISTER_ACTION(Pop_VersionUpdate, OnClickButton)
REGISTER_COMPONENT(Pop_MoreGame)
REGISTER_COMPONENT(MoreGameButton)
REGISTER_ACTION(MoreGameButton, OnClick)

void Pop_Settings::Opened() {
    AdsPlayManager::Banner().ShowBanner_H5();
}

void Pop_Settings::Closed() {
    AdsPlayManager::Banner().HideBanner_H5();
}

Ref<Pop_GameMiJi> Pop_GameMiJi::Open() {
    return PopManager::Instance().Open<Pop_GameMiJi>(PopName::Pop_GameMiJi);
}

Routine Pop_SyncTime::CloseWhenSynced() {
    // Never inside `Opened`: the popup has yet to announce that it is open.
    co_await WaitFrame();
    // Nothing here limits the wait, so the popup stays until the time arrives.
    co_await WaitUntil(&GetServerTime::IsGetServerTime);
    Close();
}

void Pop_VersionUpdate::SetPop(const GetVersionInfo* info) {
    // Without version details there is nothing to show, so the popup closes instead of appearing
    // blank.
    if (!info)
        return Close();
    // The texts carry line breaks as a backslash and an "n", two plain characters that would
    // otherwise be shown as they are.
    m_Title->SetText(ReplaceAll(info->title, "\\n", "\n"));
    m_Content->SetText(ReplaceAll(info->content, "\\n", "\n"));
}

void Pop_VersionUpdate::OnClickButton() {
    UpdateVersionHelper::MovetoDownloadPage();
    Close();
}

void MoreGameButton::OnClick() {
    const auto& urls = App::Get<GameSettings>().Setting().MoreGameUrl_Android;
    // The button's place among its siblings picks the address, so reordering the nodes changes
    // where each one leads. With two addresses, the third button has index 2 and logs an error.
    const auto index = static_cast<std::size_t>(GetNode().GetSiblingIndex());
    if (index < urls.size())
        App::Get<Device>().OpenUrl(urls[index]);
    else
        LogError("配置错误: there is no address for game {}", index);
}

} // namespace quorin
