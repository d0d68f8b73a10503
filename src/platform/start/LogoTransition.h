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
    FIELDS(m_Shiny, m_TaptapChannelIcon, m_Group)

    void OnStart() override { StartRoutine(ShowLogo()); }
    Routine ShowLogo();

    Ref<Shine> m_Shiny;
    /// A store's own mark, in the builds whose template has one.
    OptionalRef<Image> m_TaptapChannelIcon;
    Ref<CanvasGroup> m_Group;
};

} // namespace quorin
