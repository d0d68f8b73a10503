#pragma once

#include "core/log/LLog.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

namespace quorin {

/// An inactive copy of a screen's template, from `bundle` or, if that is empty, the common one.
/// Empty, with an error logged, when there is no such template.
Ref<Node> InstantiateScreen(const std::string& name, const std::string& bundle, Node& layer);

/// The one instance of each screen of a kind. A screen's enum name is the name of its template.
template <NamedEnum Name, class Base>
class ScreenCache {
public:
    Ref<Base> Find(Name name) const {
        const Ref<Base>* screen = m_Screens.Find(name);
        return screen ? *screen : Ref<Base>();
    }

    Ref<Base> Create(Name name, const std::string& bundle, Node& layer) {
        const Ref<Node> node = InstantiateScreen(EnumName(name), bundle, layer);
        return node ? m_Screens[name] = node->template Get<Base>() : Ref<Base>();
    }

    /// A copy, in the order of creation.
    std::vector<Ref<Base>> All() const {
        std::vector<Ref<Base>> screens;
        for (const auto& [name, screen] : m_Screens)
            if (screen)
                screens.push_back(screen);
        return screens;
    }

    /// Whether one of the screens, in the order of creation, passes the test; without a copy of the list.
    template <class Predicate>
    bool AnyOf(Predicate test) const {
        for (const auto& [name, screen] : m_Screens)
            if (screen && test(screen))
                return true;
        return false;
    }

    /// Closes a screen, and warns if it was never made.
    void Close(Name name) const {
        if (const Ref<Base> screen = Find(name))
            screen->Close();
        else
            LLog::w("", "不存在可关闭窗口：" + EnumName(name));
    }

    void Destroy(Name name) {
        if (const Ref<Base> screen = Find(name))
            screen->GetNode().Destroy();
        m_Screens.erase(name);
    }

    void CloseAndDestroyAll() {
        for (const Ref<Base>& screen : All())
            if (screen)
                screen->Close();
        for (const Ref<Base>& screen : All())
            screen->GetNode().Destroy();
        Forget();
    }

    void Forget() { m_Screens.clear(); }

private:
    OrderedMap<Name, Ref<Base>> m_Screens;
};

} // namespace quorin
