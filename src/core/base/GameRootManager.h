#pragma once

#include "core/base/BaseMonoClass.h"
#include "core/base/IManager.h"

#include <map>
#include <string>
#include <string_view>

namespace quorin {

enum class GameViewName;

/// Port: finds the node of an open game view.
class GameViewNodes {
public:
    virtual ~GameViewNodes() = default;

    /// Empty when the view is not open.
    virtual Ref<Node> FindActive(GameViewName view) = 0;
};

/// The root of the world: the parent of every game view, and the way to the named nodes under which
/// staff, rubbish and dropped coins are kept.
class GameRootManager : public BaseMonoClass, public IManager {
public:
    /// Throws until start-up has called `Init`.
    static GameRootManager& Instance();

    void Init() override;

    Node& GetGameViewParent() const { return GetNode(); }

    /// The node at a path below the root, or at a full path that leads through it. The first call builds
    /// what is missing and puts the node last among its siblings.
    Node& GetChild(std::string_view pathName);
    /// The same below an open view. A view that is not open is an error and gives nothing.
    Ref<Node> GetChild(GameViewName viewName, std::string_view pathAppendView);

    /// Parks the camera away from the hall, for a view that fills the screen.
    void MainViewMoveCameraOutside() const;
    void ResetMainView() const;

    /// Destroys everything under the root.
    void RemoveAll();

private:
    /// By path from the root.
    std::map<std::string, Ref<Node>, std::less<>> m_Roots;
    std::string m_FullPath;
};

} // namespace quorin
