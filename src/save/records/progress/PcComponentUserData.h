#pragma once

#include "core/enums/HallEnums.h"
#include "engine/base/OrderedMap.h"
#include "save/files/BaseUserData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorin {

struct PcComponentUserDataArgs {
    FIELDS(Level)

    int Level = 1;
};

/// The hardware in the cafe's PCs, and how it did in the benchmark.
class PcComponentUserData final : public BaseUserData<PcComponentUserData> {
public:
    FIELDS(PCComponents, isFuncUnlock, RunScore, targetsScore)

    PcComponentUserData();
    PcComponentUserDataArgs* Find(PCComponentTypeEnum type) { return PCComponents.Find(type); }
    /// How the model with this id compares with the one in use; `Nil`, with an error, for an unknown id.
    PCComponentUIStateEnum GetState(std::string_view id) const;

    OrderedMap<PCComponentTypeEnum, PcComponentUserDataArgs> PCComponents;
    bool isFuncUnlock = false;
    std::int64_t RunScore = 0;
    /// The scores of the five rival cafes.
    std::vector<std::int64_t> targetsScore;
};

} // namespace quorin
