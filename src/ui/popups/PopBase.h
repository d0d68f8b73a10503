#pragma once

#include "core/base/GameBase.h"
#include "ui/root/ScreenNames.h"

namespace quorin {

class BaseSubPage;
class PopBase;
class UIButton;

struct OnPopStateChangedArgs {
    enum class ChangeState { Open, Close };

    Ref<PopBase> popInstance;
    ChangeState changeState = ChangeState::Open;
};

/// Base of the popups that wait their turn. Ask `PopManager` to open one; it closes itself.
class PopBase : public GameBase {
public:
    void Init(PopName name);
    PopName GetPopName() const { return PopName_; }
    bool IsOpening() const { return IsOpening_; }

    void Open();
    void Close();
    /// Runs once, at the next close. Replaces the one set before.
    void SetOnCloseCallback(Callback<> callback) { onCloseCallback = std::move(callback); }
    /// Waits `checkDelay` seconds first, to give a queued popup time to appear.
    Routine IWaitUntilClose(float checkDelay);

    Ref<UIButton> GetCloseButton() const { return CloseButtonDefault_; }
    const std::vector<Ref<BaseSubPage>>& GetSubPages() const { return SubPages_; }

protected:
    /// Once, before the popup has ever been active.
    virtual void OnInited() {}
    virtual void OpenEffect(Callback<> callBack);
    virtual void Opened() {}
    virtual void Closed() {}
    /// The player chose another language while the popup is open. By default it sets itself up again, so
    /// that the words that it put together in code follow too.
    virtual void OnLanguageChanged();

    // An override of either calls it.
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(CloseButtonDefault_, SubPages_)

    void Announce(OnPopStateChangedArgs::ChangeState state);
    void HearLanguageChange();

    OptionalRef<UIButton> CloseButtonDefault_;
    std::vector<Ref<BaseSubPage>> SubPages_;
    PopName PopName_ = PopName::Nil;
    bool IsOpening_ = false;
    Callback<> onCloseCallback;
};

} // namespace quorin
