/*
 * Keeps a line of characters, head first, and sends them to the places listed once when the node
 * is built. Joining, leaving and the loss of a destroyed member all end in PlaceEveryone, which
 * sends those who have a place to it again. The callbacks that came with a member run on his first
 * arrival and when he is taken out.
 */
#include "characters/base/QueueUpNode.h"

#include "engine/scene/Node.h"
#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(QueueUpNode)

void QueueUpNode::OnBuilt() {
    GameBase::OnBuilt();
    if (QueuePosParent_)
        QueuePos_ = QueuePosParent_->GetChildren();
}

void QueueUpNode::OnUpdate() {
    // Those dropped here get no queueCompleteCallback; the others just move up.
    if (std::erase_if(m_QueueCharacterInfoList, [](const auto& member) { return !member->character; }) > 0)
        PlaceEveryone();
}

bool QueueUpNode::EnQueue(const Character& character, QueueUpdateInfo queueInfo) {
    if (IsFullQueue() || Find(character) != m_QueueCharacterInfoList.end())
        return false;
    m_QueueCharacterInfoList.push_back(
        std::make_shared<MQueueInfo>(MQueueInfo{character, std::move(queueInfo)}));
    PlaceEveryone();
    return true;
}

QueueUpNode::Character QueueUpNode::DeQueue() {
    return Leave(m_QueueCharacterInfoList.begin(), true);
}

QueueUpNode::Character QueueUpNode::DeQueue(const Character& character) {
    return Leave(Find(character), false);
}

QueueUpNode::Character QueueUpNode::Peek() const {
    return m_QueueCharacterInfoList.empty() ? Character() : m_QueueCharacterInfoList.front()->character;
}

bool QueueUpNode::IsInQueue(const Character& character) const {
    const auto place = Find(character);
    return place != m_QueueCharacterInfoList.end() && (*place)->isInQueue;
}

QueueUpNode::Line::const_iterator QueueUpNode::Find(const Character& character) const {
    return std::ranges::find_if(m_QueueCharacterInfoList,
                                [&](const auto& member) { return member->character == character; });
}

QueueUpNode::Character QueueUpNode::Leave(Line::const_iterator place, bool asHead) {
    if (place == m_QueueCharacterInfoList.end())
        return {};
    // Keeps the entry alive past the erase, which also makes `place` invalid.
    const std::shared_ptr<MQueueInfo> leaver = *place;
    m_QueueCharacterInfoList.erase(place);
    PlaceEveryone();
    // Runs last, so that a callback which changes the line finds the leaver gone.
    leaver->queueInfo.queueCompleteCallback(asHead);
    return leaver->character;
}

void QueueUpNode::PlaceEveryone() {
    // A copy: someone who is there already reports at once, and his listener may change the line.
    const Line line = m_QueueCharacterInfoList;
    // With 5 in line and 3 places, the last 2 are not sent anywhere until someone ahead leaves.
    for (std::size_t i = 0; i < std::min(line.size(), QueuePos_.size()); ++i) {
        if (!line[i]->character)
            continue;
        // Members are sent again at each change, so the flag lets only the first arrival run the
        // callback.
        const auto onArrival = [member = line[i]] {
            if (!std::exchange(member->isInQueue, true))
                member->queueInfo.queueStartCallback();
        };
        line[i]->character->QueueMove(Vec3(Vec2(QueuePos_[i]->GetPosition()), 0), {this, onArrival});
    }
}

} // namespace quorin
