#pragma once

#include "core/base/BaseObserver.h"
#include "engine/base/App.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

/// Shows a poster, once ever, for each milestone that the player reaches, as soon as the hall is calm.
class PopupEventObserver final : public BaseObserver {
public:
    void Init();
    void Clear() override;

private:
    class MObsever;

    void OnComp(const std::string& configID);
    Routine IRequestOpenPopup();

    std::vector<std::shared_ptr<MObsever>> m_AllEventsLisener;
    /// The milestones whose posters are still to be shown, oldest first.
    std::deque<std::string> m_Waiting;
    std::string m_Routine = std::to_string(App::NextInstanceId()) + "IRequestOpenPopup";
};

} // namespace quorin
