#include "esports/moba/model/MOBALadderPersonModel.h"

#include "engine/scene/Node.h"

namespace quorin {

MOBALadderPersonModel::MOBALadderPersonModel(bool isPlayer, std::string name, int rank,
                                             std::int64_t battlePoint, int operation, int support,
                                             int consciousness, int coordination)
    : name(std::move(name)),
      battlePoint(battlePoint),
      operation(operation),
      support(support),
      consciousness(consciousness),
      coordination(coordination),
      rank(rank),
      isPlayer(isPlayer) {}

int MOBALadderPersonModel::GetAttributeByType(MOBARuneEnum type) const {
    switch (type) {
    case MOBARuneEnum::operation:
        return operation;
    case MOBARuneEnum::support:
        return support;
    case MOBARuneEnum::consciousness:
        return consciousness;
    case MOBARuneEnum::coordination:
        return coordination;
    }
    return 0;
}

} // namespace quorin
