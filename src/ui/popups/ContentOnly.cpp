/*
 * Opens a shell through its manager, hangs the caller's node below the shell's place and destroys
 * it at the close. The shell thus takes over the content's lifetime, and a caller must not count
 * on the node afterwards. The two popups clear whatever their place holds, while the window
 * remembers a single node.
 */
#include "ui/popups/ContentOnly.h"

#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/views/WindowManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_ContentOnly)
REGISTER_COMPONENT(StackPop_ContentOnly)
REGISTER_COMPONENT(Window_ContentOnly)

namespace {

void DestroyShellContent(const Node& place) {
    for (const Ref<Node>& content : place.GetChildren())
        content->Destroy();
}

} // namespace

Ref<Pop_ContentOnly> Pop_ContentOnly::Get(Node& content, const Ref<UIButton>& close) {
    auto shell = PopManager::Instance().Open<Pop_ContentOnly>(PopName::Pop_ContentOnly);
    // Must come before SetParent, or the new content would be destroyed with the old.
    DestroyShellContent(*shell->m_Place);
    content.SetParent(shell->m_Place, Keep::Local);
    // The close button is optional; without one the shell has to be closed by other means.
    if (close)
        close->onClick.Add(shell.Get(), &PopBase::Close);
    return shell;
}

void Pop_ContentOnly::Closed() {
    DestroyShellContent(*m_Place);
}

Ref<StackPop_ContentOnly> StackPop_ContentOnly::Get(Node& content) {
    auto shell = StackPopManager::Instance().Open<StackPop_ContentOnly>(StackPopEnum::StackPop_ContentOnly);
    DestroyShellContent(*shell->m_Place);
    content.SetParent(shell->m_Place, Keep::Local);
    return shell;
}

void StackPop_ContentOnly::Closed() {
    DestroyShellContent(*m_Place);
}

Ref<Window_ContentOnly> Window_ContentOnly::Get(Node& content) {
    auto shell = WindowManager::Instance().Open<Window_ContentOnly>(WindowName::Window_ContentOnly);
    shell->m_Instance = content;
    content.SetParent(shell->m_ContentPlace, Keep::Local);
    return shell;
}

void Window_ContentOnly::Close() {
    WindowBase::Close();
    // The reference is emptied as it is taken, so a second Close finds nothing to destroy.
    if (const Ref<Node> content = std::exchange(m_Instance, {}))
        content->Destroy();
}

} // namespace quorin
