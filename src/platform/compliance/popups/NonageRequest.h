#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quorin {

class Button;

/// The link of the minors' notice to the official rules on minors' play time.
class NonageRequest : public Component {
public:
    void OnClickButton() const;

private:
    FIELDS(m_Button1, m_Button2, m_Url1)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> m_Button1;
    OptionalRef<Button> m_Button2;
    /// A path on our own site, or a web address. The setting "compliance.minorsNoticeUrl" overrides it.
    std::string m_Url1;
};

} // namespace quorin
