/*
 * Takes each user through a routine of his own: wait, walk, be served, be released. All these
 * routines share usingPersons_, whose living entries are the places taken. With a line, a place is
 * claimed before the walk; without one, only on arrival. Either way AddUser must come before
 * Serve, because the slot he is put on follows from the count.
 */
#include "hall/decorations/BaseUseableDecorateNode.h"

#include "characters/base/QueueUpNode.h"
#include "characters/movement/INavCharacterBridge.h"
#include "core/log/LLog.h"
#include "engine/scene/Register.h"
#include "hall/decorations/HallAndVIPRoom_DecPrefab.h"

#include <algorithm>
#include <memory>

namespace quorin {

REGISTER_COMPONENT(BaseUseableDecorateNode)

void BaseUseableDecorateNode::UseDec(Ref<IDecUser> user, Callback<bool> useResult) {
    StartRoutine(IHandleNextCus(std::move(user), std::move(useResult)));
}

// The user may leave or be destroyed during any wait, and must never keep his place when he does.
Routine BaseUseableDecorateNode::IHandleNextCus(Ref<IDecUser> user, Callback<bool> useResult) {
    if (QueueUp_) {
        const auto character = user.As<IQueueAbleCharacter>();
        // Shared with the callback, which may outlive this routine's frame.
        const auto hasLeft = std::make_shared<bool>(false);
        const auto onLeave = Callback<bool>::Unowned([hasLeft](bool) { *hasLeft = true; });
        if (!QueueUp_->EnQueue(character, {.queueCompleteCallback = onLeave})) {
            useResult(false);
            co_return;
        }
        // Only the head of the line may go on, and only when a place is free. Somebody who leaves
        // or vanishes ends the wait as well, and useResult is then not called.
        co_await WaitUntil([&] {
            return !user || *hasLeft ||
                   (QueueUp_->Peek() == character && QueueUp_->IsInQueue(character) && GetIsUseableSiteNow());
        });
        if (*hasLeft)
            co_return;
        if (!user) {
            // The vanished user's entry is taken out so that those behind him can move up.
            QueueUp_->DeQueue(character);
            co_return;
        }
        // No wait lies between leaving the line and taking the place, so the next in line already
        // finds it taken. With a limit of 1 the count is now 1, and 1 < 1 holds him back until
        // RmUser.
        QueueUp_->DeQueue();
        AddUser(user);
        co_await WalkToPlace(user);
    } else {
        co_await WalkToPlace(user);
        // Several users may have walked here for the same place, so it is tested again after the
        // walk.
        co_await WaitUntil([&] { return !user || GetIsUseableSiteNow(); });
        if (user)
            AddUser(user);
    }
    if (user)
        co_await Serve(user, useResult);
}

Routine BaseUseableDecorateNode::Serve(Ref<IDecUser> user, Callback<bool> useResult) {
    const auto self = Ref<IUseableDec>::Cast(this);
    user->BeforeStartUseDec(self);
    OnBeforeStartUseDec(*user);
    co_await IUseDec(user);
    // A user who vanished needs no RmUser: CountUsers skips his empty reference and the next
    // AddUser erases it.
    if (!user)
        co_return;
    user->AfterUseDec(self);
    OnAfterUseDec(*user);
    // Released before the result is reported, so that the caller finds the place free.
    RmUser(user);
    useResult(true);
    co_await IAfterUseDec(user);
}

Routine BaseUseableDecorateNode::WalkToPlace(Ref<IDecUser> user) {
    const auto hasArrived = std::make_shared<bool>(false);
    user->GetNav().AddDestination(Vec2(GetUseDecSlot().GetPosition()),
                                  Callback<>::Unowned([hasArrived] { *hasArrived = true; }), false);
    co_await WaitUntil([&] { return *hasArrived || !user; });
}

Routine BaseUseableDecorateNode::IUseDec(Ref<IDecUser>) {
    co_await WaitFrame();
}

Routine BaseUseableDecorateNode::IAfterUseDec(Ref<IDecUser>) {
    co_await WaitFrame();
}

void BaseUseableDecorateNode::OnBeforeStartUseDec(IDecUser& user) {
    // Relies on AddUser having just counted him, which makes the last taken slot his.
    user.GetTransform().SetPosition(GetUseDecSlot().GetPosition());
    if (const auto descriptor = TryGetDecPrefabInfo())
        user.PlayAnim(descriptor->UseDecActionName_);
}

bool BaseUseableDecorateNode::GetIsUseableSiteNow() const {
    const auto descriptor = TryGetDecPrefabInfo();
    if (!descriptor || descriptor->LimitUserCount_ == 0) {
        LLog::e(GetNode().GetName(), "无预制体信息、或者可使用槽 为0 ");
        return false;
    }
    return CountUsers() < descriptor->LimitUserCount_;
}

int BaseUseableDecorateNode::GetInQueueCount() const {
    return QueueUp_ ? QueueUp_->Count() : 0;
}

Node& BaseUseableDecorateNode::GetUseDecSlot() const {
    const auto descriptor = TryGetDecPrefabInfo();
    const std::size_t slotCount = descriptor ? descriptor->UsingSlots_.size() : 0;
    // The count includes the newest user: with 3 users he gets index 2. With none, max(-1, 0)
    // gives the first slot.
    const auto index = static_cast<std::size_t>(std::max(CountUsers() - 1, 0));
    if (index >= slotCount) {
        LLog::e("", Format("设施的座位数量异常，使用人数{0},座位数{1}", CountUsers(), slotCount));
        return GetNode();
    }
    return descriptor->UsingSlots_[index] ? *descriptor->UsingSlots_[index] : GetNode();
}

Vec3 BaseUseableDecorateNode::GetArriveDecPosition() const {
    const auto descriptor = TryGetDecPrefabInfo();
    return descriptor && descriptor->MoveArriveTarget_ ? descriptor->MoveArriveTarget_->GetPosition()
                                                       : GetNode().GetPosition();
}

int BaseUseableDecorateNode::CountUsers() const {
    return static_cast<int>(
        std::ranges::count_if(usingPersons_, [](const auto& user) { return static_cast<bool>(user); }));
}

void BaseUseableDecorateNode::AddUser(const Ref<IDecUser>& user) {
    // Emptied references go first, so the list does not grow with users who vanished in the middle
    // of their use.
    std::erase_if(usingPersons_, [](const auto& other) { return !other; });
    if (std::ranges::find(usingPersons_, user) != usingPersons_.end())
        return LLog::e(GetNode().GetName(), "尝试添加相同 dec user");
    usingPersons_.push_back(user);
}

void BaseUseableDecorateNode::RmUser(const Ref<IDecUser>& user) {
    if (std::erase(usingPersons_, user) == 0)
        LLog::e(GetNode().GetName(), "尝试移除不存在的 dec user");
}

} // namespace quorin
