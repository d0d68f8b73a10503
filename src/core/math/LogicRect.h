#pragma once

#include "engine/base/Geometry.h"

namespace quorin {

/// Something that covers a rectangle of a game's own grid units.
class ILogicRect {
public:
    virtual ~ILogicRect() = default;

    /// The minimum corner.
    virtual Vec2 GetLogicPos() const = 0;
    virtual Vec2 GetLogicSize() const = 0;
};

class DefaultLogicRect : public ILogicRect {
public:
    DefaultLogicRect(Vec2 logicPos, Vec2 logicSize) : m_LogicPos(logicPos), m_LogicSize(logicSize) {}

    Vec2 GetLogicPos() const override { return m_LogicPos; }
    Vec2 GetLogicSize() const override { return m_LogicSize; }

private:
    Vec2 m_LogicPos;
    Vec2 m_LogicSize;
};

/// Neighbours do not overlap: each rectangle gives up 0.1 at its maximum edges.
bool IsOverlaps(const ILogicRect& self, const ILogicRect& other);
bool IsContains(const ILogicRect& self, const ILogicRect& other);

/// Whether `other`, moved in by `shrinkOther` on every side, lies in `rect`, whose maximum edges are outside.
bool Contains(const Rect& rect, const Rect& other, float shrinkOther = 0.01f);

} // namespace quorin
