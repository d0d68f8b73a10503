#pragma once

#include "hall/decorations/BaseDecorateNode.h"
#include "hall/decorations/IUseableDec.h"

#include <vector>

namespace quorin {

class QueueUpNode;

/// A slot whose decoration serves a limited number of users at a time, with or without a waiting line.
class BaseUseableDecorateNode : public BaseDecorateNode, public IUseableDec {
public:
    /// The result is true once the user has been served and released. It is false, at once, if the line
    /// has no room for him: he is then the caller's to send away.
    void UseDec(Ref<IDecUser> user, Callback<bool> useResult) override;
    bool GetIsUseableSiteNow() const override;
    Node& GetDecNode() const override { return GetNode(); }

    int GetInQueueCount() const;
    /// The place of the user who was added last, or the first place.
    virtual Node& GetUseDecSlot() const;
    Vec3 GetArriveDecPosition() const;
    Ref<HallAndVIPRoom_DecPrefab> TryGetDecPrefabInfo() const { return FindPrefabDefine(); }

    void AddUser(const Ref<IDecUser>& user);
    void RmUser(const Ref<IDecUser>& user);

    OptionalRef<QueueUpNode> QueueUp_;

protected:
    /// The use itself. The user may be gone by the time it ends.
    virtual Routine IUseDec(Ref<IDecUser> user);
    /// Work that goes on after the user has been released.
    virtual Routine IAfterUseDec(Ref<IDecUser> user);
    /// Puts the user on his place and starts his animation.
    virtual void OnBeforeStartUseDec(IDecUser& user);
    virtual void OnAfterUseDec(IDecUser& /*user*/) {}

private:
    FIELDS(QueueUp_)

    Routine IHandleNextCus(Ref<IDecUser> user, Callback<bool> useResult);
    Routine Serve(Ref<IDecUser> user, Callback<bool> useResult);
    Routine WalkToPlace(Ref<IDecUser> user);
    int CountUsers() const;

    std::vector<Ref<IDecUser>> usingPersons_;
};

} // namespace quorin
