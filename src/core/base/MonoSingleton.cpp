#include "core/base/MonoSingleton.h"

#include "core/nodes/NodeSearch.h"
#include "core/text/Strings.h"

namespace quorin {

Node& FindOrBuildSingletonNode(std::string_view path) {
    const std::string_view topName = SubString(path, '/');
    const Ref<Node> existing = Scene::Instance().FindActive(topName);
    Node& top = existing ? *existing : Node::Create(std::string(topName));
    return topName == path ? top : *GetChild(top, path.substr(topName.size() + 1), true);
}

} // namespace quorin
