/*
 * Obtains the player's consent, then asks the system for the permissions still missing.
 * `IfNeedOpen` goes straight on if consent is stored; otherwise it drops the permissions already
 * granted and hands the rest, with the caller's action, to `OnOpen`. Agreeing stores the consent,
 * sends the request and closes without waiting for an answer. Refusing only shows a message and
 * leaves the popup open.
 */
#include "platform/permissions/Pop_PermissionsRequest.h"

#include "core/language/ToLanguage.h"
#include "core/log/Log.h"
#include "core/native/NativeBridge.h"
#include "core/native/NativeClasses.h"
#include "core/text/Strings.h"
#include "core/tools/Tools.h"
#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/Authentication_Flow.h"
#include "platform/permissions/PermissionCallbacks.h"
#include "platform/sdk/SdkAsset.h"

#include <set>

namespace quorin {

REGISTER_COMPONENT(Sol_PermissionCell)
REGISTER_COMPONENT(Pop_PermissionsRequest)
REGISTER_ACTION(Pop_PermissionsRequest, Btn_OpenLog)

void Sol_PermissionCell::Init(const PermissionItem& item) {
    m_Name->SetTextId(TextId(item.name));
    des->SetTextId(TextId(item.des));
    icon->SetSprite(SpriteName(item.icon));
}

// Defined here because the header only forward-declares `PermissionCallbacks`, and its
// `unique_ptr` needs the complete type to delete it.
Pop_PermissionsRequest::~Pop_PermissionsRequest() = default;

void Pop_PermissionsRequest::IfNeedOpen(const std::vector<std::string>& permissions, Callback<> closeAction) {
    if (AuthData::IsAgreement())
        return closeAction();
    // The action of such a call is dropped, not queued.
    if (Scene::Instance().Find<Pop_PermissionsRequest>())
        return;

    std::vector<std::string> missing;
    for (const std::string& name : permissions) {
        if (name.empty() || CallNative(NativeClasses::kAppUtils, "HasPermission", {name}).IsTrue())
            continue;
        Log::i("=====>PermissionsRequest:需要请求权限[" + name + "]");
        missing.push_back(name);
    }
    // Opens even with nothing missing, because the consent itself is still needed.
    Node& popup = Authentication_Flow::OpenChild("Pop_PermissionsRequest");
    popup.Get<Pop_PermissionsRequest>()->OnOpen(missing, std::move(closeAction));
}

void Pop_PermissionsRequest::OnEnable() {
    Btn_Permissions->onClick.Add(this, &Pop_PermissionsRequest::OnBtn_PermissionsClick);
    Btn_Refuse->onClick.Add(this, &Pop_PermissionsRequest::OnBtn_RefuseClick);
    permissionCallbacks = std::make_unique<PermissionCallbacks>();
    permissionCallbacks->PermissionDenied.Add(this, &Pop_PermissionsRequest::OnPermissionDenied);
}

void Pop_PermissionsRequest::OnDisable() {
    Btn_Permissions->onClick.Remove(this, &Pop_PermissionsRequest::OnBtn_PermissionsClick);
    Btn_Refuse->onClick.Remove(this, &Pop_PermissionsRequest::OnBtn_RefuseClick);
    // The signal dies with the adapter and takes our subscription along, which is why no `Remove`
    // answers the last `Add` in `OnEnable`.
    permissionCallbacks.reset();
}

void Pop_PermissionsRequest::OnOpen(const std::vector<std::string>& waiting, Callback<> onClosed) {
    // Must come before the filter below, which searches it. Without the resource it is empty, so
    // no permission is shown or requested.
    cfg = SdkAsset::Load<PermissionCfg>("Cfg/PermissionCfg").value_or(PermissionCfg());
    // A name without an item is also left out of the system request, so the player is asked for
    // nothing that the popup has not explained. It also lets `OnRefreshUI` use the result of
    // `Find` without a null check.
    std::ranges::copy_if(waiting, std::back_inserter(waiteRequest),
                         [this](const std::string& name) { return cfg.Find(name) != nullptr; });
    m_CloseAction = std::move(onClosed);
    OnRefreshUI();
}

void Pop_PermissionsRequest::OnRefreshUI() {
    // Permissions that share an item get one cell between them: if two of three names lead to the
    // same item, two cells appear. Cells are only ever added here, so a second call would show
    // them twice.
    std::set<const PermissionItem*> shown;
    for (const std::string& name : waiteRequest)
        if (const PermissionItem* item = cfg.Find(name); shown.insert(item).second)
            Clone(m_Cell->GetNode(), Tran_PermissionsContent, Activity::Active)
                .Get<Sol_PermissionCell>()
                ->Init(*item);
    Btn_Permissions->SetInteractable(true);
    Tran_Permission->SetActive(!shown.empty());
    Tran_Empty->SetActive(shown.empty());
}

void Pop_PermissionsRequest::OnBtn_PermissionsClick() {
    // Stored before `Closed` runs the caller's action, so anything that action starts already
    // finds the consent in place.
    AuthData::SaveAgreement("1");
    den.clear();
    // The game goes on whatever the system answers.
    if (!waiteRequest.empty())
        Tools::RequestPermissions(GetString(std::exchange(waiteRequest, {})));
    Btn_Permissions->SetInteractable(false);
    Closed();
}

void Pop_PermissionsRequest::OnPermissionDenied(const std::string& permission) {
    Log::i("=====>PermissionsRequest:权限被拒绝[" + permission + "]");
    den.push_back(permission);
}

void Pop_PermissionsRequest::Closed() {
    Authentication_Flow::RmoveChild(GetNode());
    // Moves the action out of the member before running it, so the popup no longer holds it while
    // it runs.
    std::exchange(m_CloseAction, {})();
}

void Pop_PermissionsRequest::OnBtn_RefuseClick() {
    Authentication_Flow::ShowMsg(ToLanguage("须同意才能进入游戏"));
}

void Pop_PermissionsRequest::Btn_OpenLog() {
    constexpr int kTapsToSwitch = 5;
    // The count is not reset, so the fifth tap flips the log, taps six to nine do nothing and the
    // tenth flips it back.
    if (++touchCount % kTapsToSwitch == 0)
        Log::SetForceOpenLog(!Log::ForceOpenLog());
}

} // namespace quorin
