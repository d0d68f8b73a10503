/*
 * Registers the press component and hands out one per node, however often asked.
 */
#include "esports/moba/qte/games/QtePress.h"

#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

namespace quorin {

REGISTER_COMPONENT(QtePress)

QtePress& QtePress::Of(Node& node) {
    return node.GetOrAdd<QtePress>();
}

} // namespace quorin
