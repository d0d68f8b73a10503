#pragma once

#include "core/base/Singleton.h"
#include "core/enums/HallEnums.h"
#include "engine/base/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

struct PcComponentScoreCfg;

/// The benchmark of the cafe's PCs, and how it compares with five rivals.
class PCRunScoreController : public Singleton<PCRunScoreController> {
public:
    /// As saved: 0 before the first run.
    std::int64_t GetMyScore() const;
    /// Runs the benchmark first if it never ran.
    std::int64_t GetTotalScore();
    /// One part's share, rolled anew.
    std::int64_t GetTotalScore(PCComponentTypeEnum type) const;
    std::string GetMyScoreOver() const { return "50%"; }

    /// The tier that the cafe's members put it in. Null in an empty table.
    const PcComponentScoreCfg* GetCurrentScoreCfg() const;
    int GetAverageScore() const;
    bool GetIsDeBuff();

    void SetUpdateTargetsScore() const;
    std::vector<std::int64_t> GetTargetsRankScore() const;
    /// How many rivals are ahead.
    int GetPlayerRankIndex() const;

    void UpdateScore();

    Signal<> onScoreUpdate;

private:
    bool m_IsUpdating = false;
};

} // namespace quorin
