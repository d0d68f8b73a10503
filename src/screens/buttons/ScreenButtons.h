#pragma once

#include "screens/hud/FuncButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {

/// A button that does nothing but queue one popup.
template <class T, PopName kPopup>
class PopupButton : public FuncButton<T> {
public:
    void OnClickButton() override { PopManager::Instance().Open(kPopup); }
};

class FuncButton_Collects : public PopupButton<FuncButton_Collects, PopName::Pop_Collection> {};
class FuncButton_GameMiji : public PopupButton<FuncButton_GameMiji, PopName::Pop_GameMiJi> {};
class FuncButton_Mission : public PopupButton<FuncButton_Mission, PopName::Pop_Mission> {};
class FuncButton_Settings : public PopupButton<FuncButton_Settings, PopName::Pop_Settings> {};

/// Opens the menu at the hall's decorations.
class FuncButton_Menu : public FuncButton<FuncButton_Menu> {
public:
    void OnClickButton() override;
};

/// Opens the menu at the VIP room's decorations.
class FuncButton_VipMenu : public FuncButton<FuncButton_VipMenu> {
public:
    void OnClickButton() override;
};

/// Opens the collection at the trophies.
class FuncButton_Trophy : public FuncButton<FuncButton_Trophy> {
public:
    void OnClickButton() override;
};

} // namespace quorin
