#pragma once

#include "core/base/GameBase.h"

#include <string>
#include <vector>

namespace quorin {

class SubbranchStorefrontView;
class Text;
class UIButton;

/// A city's flagship building: its six floors, its name on the roof and the button that renames it.
/// Each city has a template of its own, "SubbranchFlagshipSkinView_" and the city's name.
class SubbranchFlagshipSkinView : public GameBase {
public:
    /// Null outside 0 to 5.
    Ref<SubbranchStorefrontView> GetStorefontView(int floor) const;
    void SetFlagshipName(const std::string& name);
    const Ref<UIButton>& GetRenameButton() const { return m_FlagshipReName; }

private:
    FIELDS(m_Storefronts, m_FlagshipName, m_FlagshipReName)

    std::vector<Ref<SubbranchStorefrontView>> m_Storefronts;
    Ref<Text> m_FlagshipName;
    Ref<UIButton> m_FlagshipReName;
};

} // namespace quorin
