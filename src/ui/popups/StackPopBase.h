#pragma once

#include "core/base/GameBase.h"
#include "ui/root/ScreenNames.h"

#include <vector>

namespace quorin {

class Image;
class PopBase;
class UIButton;

/// Base of the detail popups that open at once, on top of whatever is shown.
class StackPopBase : public GameBase {
public:
    void Init(StackPopEnum name) { StackPopName_ = name; }
    StackPopEnum GetStackPopName() const { return StackPopName_; }
    bool IsOpen() const { return m_IsOpen; }
    bool IsCloseByClickMask() const { return isCloseByClickMask_; }

    /// The queued popup that must be open under this one.
    virtual PopName ParentPop() const { return PopName::Any; }
    virtual bool CanOpen() const;
    Ref<PopBase> GetParentPop() const;
    /// The popup this page hides while it stands over it (its panel, ribbon, close button and body): the
    /// parent, unless the page may open alone too.
    virtual PopName CoveredPop() const { return ParentPop(); }

    void Open();
    void Close();
    /// Runs once, at the next close, beside any set before.
    void SetOnCloseCallback(Callback<> callback) { onClose.Add(std::move(callback)); }

    Ref<UIButton> GetCloseButton() const { return CloseButtonDefault_; }

protected:
    virtual void Opened() {}
    virtual void Closed() {}
    /// The player chose another language while the popup is open. By default it sets itself up again.
    virtual void OnLanguageChanged() { Opened(); }

    // An override of any of these calls it.
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(CloseButtonDefault_, m_UseApearEffect, isCloseByClickMask_, m_CoversParentsHead)

    void HearLanguageChange();
    /// Hides the parent's panel, ribbon, close button and body while this page stands over it, or shows them
    /// again.
    void CoverParentsHead(bool cover);

    OptionalRef<UIButton> CloseButtonDefault_;
    bool m_UseApearEffect = true;
    /// Never true for a popup with a close button.
    bool isCloseByClickMask_ = true;
    /// A page that opens over its parent as the next page of it: only this page shows.
    bool m_CoversParentsHead = false;
    std::vector<Ref<Node>> m_CoveredHead;
    Ref<Image> m_CoveredPanel;
    StackPopEnum StackPopName_{};
    bool m_IsOpen = false;
    Signal<> onClose;
};

} // namespace quorin
