#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class CanvasGroup;
class Image;
class Shine;

/// Our logo, shown while the first bundles load. It fades in, shines, fades out and removes itself.
class LogoTransition : public GameBase {
public:
    static LogoTransition& Create();

private:
    FIELDS(m_Shiny, m_TaptapChannelIcon, m_TaptapWithChannel, m_Group)

    void OnStart() override { StartRoutine(ShowLogo()); }
    Routine ShowLogo();

    Ref<Shine> m_Shiny;
    /// A store's own mark, in the builds whose template has one.
    OptionalRef<Image> m_TaptapChannelIcon;
    /// The store's mark leaves with the logo; without this it stays unseen throughout.
    bool m_TaptapWithChannel = false;
    Ref<CanvasGroup> m_Group;
};

} // namespace quorin
