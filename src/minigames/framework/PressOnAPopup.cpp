/*
 * Takes the first hit under the press and climbs its parents until one is a popup layer, or none
 * is left.
 */
#include "minigames/framework/PressOnAPopup.h"

#include "engine/base/App.h"
#include "engine/controls/PointerDispatcher.h"
#include "engine/draw/HitTest.h"
#include "ui/root/UIManager.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace quorin {

bool PressLandedOnAPopup() {
    const std::vector<Hit>& hits = App::Get<PointerDispatcher>().HitsAtPress();
    if (hits.empty())
        return false;
    const UIManager& ui = UIManager::Instance();
    const Node* const layers[] = {&ui.GetPopParent(), &ui.GetStackPopParent()};
    // The hit may be a button deep inside a popup, so its ancestors are tested too.
    for (Ref<Node> node = hits.front().node; node; node = node->GetParent())
        if (std::ranges::find(layers, node.Get()) != std::end(layers))
            return true;
    return false;
}

} // namespace quorin
