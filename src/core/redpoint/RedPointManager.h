#pragma once

#include "core/base/Singleton.h"
#include "core/redpoint/RedPointData.h"
#include "core/redpoint/RedPointGroup.h"

#include <map>
#include <memory>

namespace quorin {

class Node;

/// A badge that shows one state of the store.
class IRedPointReceiver {
public:
    virtual ~IRedPointReceiver() = default;

    virtual RedPointGroup Group() const = 0;
    virtual std::string GetCondition() const = 0;
    virtual void SetCondition(std::string condition) = 0;
    /// Reads the state again and shows it.
    virtual void UpdateState() = 0;

    std::string GetID() const;
};

/// Turns game events into red dots.
class IRedPointEventListener {
public:
    virtual ~IRedPointEventListener() = default;

    virtual void RegistEvent() = 0;
};

/// Keeps the store of red dots and brings its changes to the badges on screen.
class RedPointManager : public Singleton<RedPointManager> {
public:
    /// No condition: such a badge is never lit itself, but is refreshed with its whole group.
    static constexpr const char* CONDITION_DEFALUT = "";
    static constexpr const char* CONDITION_ANY = "ANY";

    /// At every start of the game, a restart too: takes the store and has the listener subscribe.
    void Init(RedPointData data, std::shared_ptr<IRedPointEventListener> listener);
    RedPointData& GetData() { return RedPointData_; }

    /// Also refreshes the badge's whole group. The badge must be an `Object`.
    void RegisteInstance(IRedPointReceiver& badge);
    void UnRegisteInstance(IRedPointReceiver& badge);
    void UpdateState(RedPointGroup group);

    /// Stores a state and refreshes the badges that show it.
    void Boradcast(RedPointGroup group, const std::string& condition, bool isActive);
    /// Stores a state and refreshes nothing.
    void SetRedPointActive(RedPointGroup group, const std::string& condition, bool isActive);
    bool IsRedPointActive(RedPointGroup group, const std::string& condition);
    bool IsHaveRedPointByGroup(RedPointGroup group);

    static std::string Convert2ID(RedPointGroup group, const std::string& condition);
    /// Points the badges on a node, or also those on its active descendants, at one id.
    static void SetCondition(const Ref<Node>& node, const std::string& condition, bool includeChild,
                             bool updateImmediate);

private:
    using Badges = std::vector<Ref<IRedPointReceiver>>;

    RedPointData RedPointData_;
    std::shared_ptr<IRedPointEventListener> m_Listener;
    std::map<RedPointGroup, Badges> RedPointInstanceDic_;
};

} // namespace quorin
