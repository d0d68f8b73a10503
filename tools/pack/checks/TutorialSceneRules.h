#pragma once

#include "core/input/ISortingInput2D.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

class Node;

/// What the tutorials take for granted about a built template, which no table check can see. Nothing in
/// a tutorial times out, so each breach would leave a new player stuck under the mask.
/// `report` gets one sentence for each breach.
void CheckTutorialScene(const Node& root, const std::function<void(const std::string&)>& report);

/// A tutorial has the player hand flyers to passers-by while the HUD's block mask keeps taps from the
/// hall, so a passer-by has to take taps above that mask. The street, its passer-by and the HUD are
/// templates of their own: this gathers what each shows, and compares them once all have been seen.
class StreetOverHud {
public:
    using Report = std::function<void(const std::string&)>;

    /// Keeps `report` for a breach that only a later template can show.
    void Look(Node& root, Report report);
    void Compare() const;

private:
    struct PasserBy {
        std::string path;
        InputObjectDeepInfo place;
        Report report;
    };

    std::optional<InputObjectDeepInfo> m_Mask;
    std::vector<PasserBy> m_PassersBy;
};

/// No area has the focus during the first tutorial, so the camera stays where the first scene puts it,
/// and that must be on the hall, where the tutorial points. The camera, the root of the world and the
/// cafe's view are templates of their own: this gathers where each stands, and compares them at the end.
class CameraOnHall {
public:
    using Report = std::function<void(const std::string&)>;

    void Look(Node& root, Report report);
    void Compare() const;

private:
    std::optional<Vec2> m_Camera;
    Vec2 m_ViewParent{0};
    std::optional<Vec2> m_Hall;
    Report m_Report;
};

} // namespace quorin
