#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/permissions/PermissionCfg.h"

namespace quorin {

class Button;
class Image;
class PermissionCallbacks;
class Text;

/// One kind of permission, and why the game wants it.
class Sol_PermissionCell : public Component {
public:
    void Init(const PermissionItem& item);

private:
    FIELDS(m_Name, des, icon)

    Ref<Text> m_Name;
    Ref<Text> des;
    Ref<Image> icon;
};

/// Asks for the player's consent before anything else starts. Agreeing is the only way on.
class Pop_PermissionsRequest : public Component {
public:
    /// Runs `closeAction` once consent is stored. While the popup is open, further calls are ignored.
    static void IfNeedOpen(const std::vector<std::string>& permissions, Callback<> closeAction);

    ~Pop_PermissionsRequest() override;

    void OnBtn_PermissionsClick();
    void OnBtn_RefuseClick();
    /// A hidden spot, by which support has a player switch the SDK's log on or off.
    void Btn_OpenLog();

private:
    FIELDS(m_Cell, Tran_PermissionsContent, Tran_Permission, Tran_Empty, Btn_Permissions, Btn_Refuse)

    void OnEnable() override;
    void OnDisable() override;
    void OnOpen(const std::vector<std::string>& waiting, Callback<> onClosed);
    void OnRefreshUI();
    void OnPermissionDenied(const std::string& permission);
    void Closed();

    Ref<Sol_PermissionCell> m_Cell;
    Ref<Node> Tran_PermissionsContent;
    Ref<Node> Tran_Permission;
    Ref<Node> Tran_Empty;
    Ref<Button> Btn_Permissions;
    Ref<Button> Btn_Refuse;

    PermissionCfg cfg;
    /// The missing permissions that the configuration can explain.
    std::vector<std::string> waiteRequest;
    /// Held only while the popup is shown.
    std::unique_ptr<PermissionCallbacks> permissionCallbacks;
    /// What the system has refused since the player agreed.
    std::vector<std::string> den;
    Callback<> m_CloseAction;
    int touchCount = 0;
};

} // namespace quorin
