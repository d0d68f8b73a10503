#pragma once

#include "engine/scene/Node.h"

#include <iosfwd>
#include <optional>

/// What a player could see and reach in the current scene. Points are in reference pixels from the
/// top left of the screen; a name is a node's name or the end of its path.
namespace quorin::Sight {

/// The nodes of that name that are active and not faded out, in the order of the tree.
std::vector<Ref<Node>> FindShown(std::string_view name);
/// Whether a label on the screen holds this text, as a player reads it: a no-break space is a blank.
bool ShowsText(std::string_view text);
/// The shown text of every label drawn on the screen within `root`.
std::vector<std::string> ShownTextsIn(const Node& root);

/// A point at which a tap goes to the node or something in it; the middle, if that is free.
std::optional<Vec2> FindTapPoint(const Node& node);
/// Whether a tap at this point goes to the node or something in it.
bool Reaches(Vec2 point, const Node& node);
/// What a tap in the middle of the node goes to instead, in words.
std::string DescribeObstacle(const Node& node);

/// While one lives, the scene is read once a frame and what was read is kept for the rest of it: which nodes
/// are shown, and what takes taps where. Only for a player who changes the scene by stepping frames alone,
/// since a change made within a frame goes unseen until the next.
class FrameMemory {
public:
    FrameMemory();
    ~FrameMemory();
    FrameMemory(const FrameMemory&) = delete;
    FrameMemory& operator=(const FrameMemory&) = delete;
};

/// Between these points and those of `Screen`, in either direction.
Vec2 FlipY(Vec2 point);

/// Something on the screen that a tap would reach, and where.
struct TapTarget {
    Ref<const Node> node;
    Vec2 point;
};
/// Everything on the screen that takes taps and that a tap can reach now, in the order of the tree.
std::vector<TapTarget> FindTapTargets();

/// A line for each thing on the screen that is drawn or takes taps.
void Dump(std::ostream& out);

} // namespace quorin::Sight
