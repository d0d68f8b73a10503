/*
 * Keeps one overlay for the whole flow, and the list of popups on it. Show builds it on demand and
 * Find only looks; Add and Remove maintain childList, by which DestroyIfEmpty decides. A popup
 * must therefore leave the list before that check, or the overlay stays up with its mask.
 */
#include "platform/compliance/AuthenticationRoot.h"

#include "engine/assets/Assets.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

namespace quorin {
namespace {

struct ShownOverlay {
    Ref<AuthenticationRoot> root;
};

} // namespace

REGISTER_COMPONENT(AuthenticationRoot)

AuthenticationRoot& AuthenticationRoot::Show() {
    Ref<AuthenticationRoot>& root = App::Get<ShownOverlay>().root;
    if (!root)
        root = App::Get<Assets>().GetTemplate("AuthenticationRoot").Instantiate().Get<AuthenticationRoot>();
    return *root;
}

Ref<AuthenticationRoot> AuthenticationRoot::Find() {
    return App::Get<ShownOverlay>().root;
}

void AuthenticationRoot::DestroyRoot() {
    // Forgotten at once: it stands until the frame ends, and the next step must not put a popup on it.
    if (const Ref<AuthenticationRoot> root = std::exchange(App::Get<ShownOverlay>().root, {})) {
        // Inactive at once, so that the mask does not linger for the rest of the frame.
        root->GetNode().SetActive(false);
        root->GetNode().Destroy();
    }
}

void AuthenticationRoot::DestroyIfEmpty() {
    if (const Ref<AuthenticationRoot> root = Find(); root && root->childList.empty())
        DestroyRoot();
}

void AuthenticationRoot::Add(Node& popup) {
    // A popup added again is not listed twice, and keeps its place and scale.
    if (std::ranges::find(childList, Ref<Node>(popup)) != childList.end())
        return;
    childList.emplace_back(popup);
    popup.SetParent(m_Content, Keep::Local);
    popup.SetAnchoredPosition(Vec2(0));
    popup.SetScale(1);
}

void AuthenticationRoot::Remove(Node& popup) {
    std::erase(childList, Ref<Node>(popup));
}

void AuthenticationRoot::SetMaskAlpha(float alpha) {
    // The mask keeps its own colour; only the alpha changes.
    Color color = maskBg->GetColor();
    color.a = alpha;
    maskBg->SetColor(color);
}

} // namespace quorin
