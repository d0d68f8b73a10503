#pragma once

#include "save/files/BaseUserData.h"

#include <string>
#include <vector>

namespace quorin {

struct GuideCompleteData {
    FIELDS(GuideType, HasGuide)

    /// The name of the tutorial.
    std::string GuideType;
    bool HasGuide = false;
};

/// Port: the tutorials' state, which their manager owns while the game runs.
class GuideProgress {
public:
    virtual ~GuideProgress() = default;
    virtual std::vector<GuideCompleteData> GetDataList() const = 0;
};

/// The tutorials as of the last save, which copies them from `GuideProgress`.
class GuideUserData final : public BaseUserData<GuideUserData> {
public:
    FIELDS(GuideCompleteDatas_)

    std::vector<GuideCompleteData> GuideCompleteDatas_;

private:
    void BeforeSave() override;
};

} // namespace quorin
