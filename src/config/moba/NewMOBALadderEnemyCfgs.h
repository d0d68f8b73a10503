#pragma once

#include "config/BaseCfgs.h"
#include "config/schema/Rows.h"

namespace quorin {

struct NewMOBALadderEnemyCfg : schema::NewMOBALadderEnemyCfg {};

/// The brackets of the ladder.
class NewMOBALadderEnemyCfgs : public BaseCfgs<NewMOBALadderEnemyCfg> {
public:
    /// The last rank of the lowest bracket.
    std::int64_t MaxRank() const;
};

} // namespace quorin
