#pragma once

#include "core/base/GameBase.h"

#include <memory>
#include <vector>

namespace quorin {

class IQueueAbleCharacter {
public:
    virtual ~IQueueAbleCharacter() = default;
    virtual Node& Trans() const = 0;
    /// Called whenever the line changes, also with the place that the character has already.
    virtual void QueueMove(Vec3 newQueuePos, Callback<> moveArriveCallback) = 0;
};

struct QueueUpdateInfo {
    /// Runs once, when the character first reaches a place.
    Callback<> queueStartCallback;
    /// Runs when the character leaves: true as the head, false when taken out by name.
    Callback<bool> queueCompleteCallback;
};

/// A line in front of the counter or a station. Its places are the children of `QueuePosParent_`.
class QueueUpNode : public GameBase {
public:
    using Character = Ref<IQueueAbleCharacter>;

    /// False when the line is full or holds the character already.
    bool EnQueue(const Character& character, QueueUpdateInfo queueInfo = {});
    /// Takes the head out.
    Character DeQueue();
    /// Takes a character out, wherever he stands.
    Character DeQueue(const Character& character);

    Character Peek() const;
    int Count() const { return static_cast<int>(m_QueueCharacterInfoList.size()); }
    bool IsFullQueue() const { return Count() >= MaxQueue; }
    /// True once the character has reached a place.
    bool IsInQueue(const Character& character) const;

    int MaxQueue = 1;

private:
    FIELDS(QueuePosParent_, MaxQueue)

    struct MQueueInfo {
        Character character;
        QueueUpdateInfo queueInfo;
        bool isInQueue = false;
    };
    using Line = std::vector<std::shared_ptr<MQueueInfo>>;

    void OnBuilt() override;
    /// Drops those who are gone: one who is destroyed while he waits must not keep his place.
    void OnUpdate() override;

    Line::const_iterator Find(const Character& character) const;
    Character Leave(Line::const_iterator place, bool asHead);
    void PlaceEveryone();

    Ref<Node> QueuePosParent_;
    std::vector<Ref<Node>> QueuePos_;
    /// Head first.
    Line m_QueueCharacterInfoList;
};

} // namespace quorin
