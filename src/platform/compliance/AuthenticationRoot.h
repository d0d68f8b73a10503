#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quorin {

class Image;

/// The compliance flow's overlay: a canvas above the whole game, whose mask takes every tap that misses
/// its popups. There is at most one, and only while it is needed.
class AuthenticationRoot : public Component {
public:
    /// Builds the overlay if there is none.
    static AuthenticationRoot& Show();
    static Ref<AuthenticationRoot> Find();
    /// Takes the overlay away with all that is on it.
    static void DestroyRoot();
    /// Takes the overlay away unless a popup is on it.
    static void DestroyIfEmpty();

    void Add(Node& popup);
    void Remove(Node& popup);

    void SetBgColorClear() { SetMaskAlpha(0); }
    void SetBgColorHalfBack() { SetMaskAlpha(0.4f); }
    void SetBgColorBack() { SetMaskAlpha(1); }

private:
    FIELDS(maskBg, m_Content)

    void SetMaskAlpha(float alpha);

    Ref<Image> maskBg;
    Ref<Node> m_Content;
    std::vector<Ref<Node>> childList;
};

} // namespace quorin
