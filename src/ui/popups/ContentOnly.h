#pragma once

#include "ui/popups/PopBase.h"
#include "ui/popups/StackPopBase.h"
#include "ui/views/WindowBase.h"

namespace quorin {

// Shells that lend a screen's machinery to any content, and destroy that content when they close.

class Pop_ContentOnly : public PopBase {
public:
    /// Queues the shell. Content that it still holds is replaced.
    static Ref<Pop_ContentOnly> Get(Node& content, const Ref<UIButton>& close);

private:
    FIELDS(m_Place)

    void Closed() override;

    Ref<Node> m_Place;
};

class StackPop_ContentOnly : public StackPopBase {
public:
    static Ref<StackPop_ContentOnly> Get(Node& content);

private:
    FIELDS(m_Place)

    void Closed() override;

    Ref<Node> m_Place;
};

class Window_ContentOnly : public WindowBase {
public:
    /// Earlier content stays; only the latest is destroyed at the close.
    static Ref<Window_ContentOnly> Get(Node& content);

    void Close() override;

private:
    FIELDS(m_ContentPlace)

    Ref<Node> m_ContentPlace;
    Ref<Node> m_Instance;
};

} // namespace quorin
