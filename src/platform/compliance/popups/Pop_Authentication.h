#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/compliance/realname/Authentication.h"

namespace quorin {

class Button;
class TextField;

/// Asks for the legal name and the resident ID number. Only a verified identity closes it.
class Pop_Authentication : public Component {
public:
    /// Runs `closeAction` once an identity is on record. While the popup is open, calls are ignored.
    /// With `showQuickService`, an identity that this device has had verified before is offered first.
    static void IfNeedOpen(Callback<> closeAction, bool showQuickService);
    /// Whether a player identifier is on record. It also settles whether the identity is a tester's.
    static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& idNumber,
                                           const std::string& pi);
    /// The identity checked last is on the testers' list, which exempts it from the minors' rule.
    static bool IsInWhiteList();

    void OnBtn_IDcheckClick();
    // For developers.
    void Btn_TestAdult();
    void Btn_TestMinor();

private:
    FIELDS(Inpt_Name, Inpt_IDnumber, Btn_IDcheck, m_TestButtons)

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnResponse(const Authentication::ResponseData& response);
    Routine QueryAgain();
    void StoreIdentity(const std::string& pi) const;
    void Closed();

    Ref<TextField> Inpt_Name;
    Ref<TextField> Inpt_IDnumber;
    Ref<Button> Btn_IDcheck;
    Ref<Node> m_TestButtons;

    Callback<> closeAction;
    /// What is being checked. The fields may change meanwhile, and must not be taken for verified.
    std::string name;
    std::string idNumber;
    bool m_IsChecking = false;
    /// The queries sent for this check.
    int requestCount = 0;
};

} // namespace quorin
