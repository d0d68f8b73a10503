#pragma once

#include "platform/account/AppUser.h"
#include "ui/views/WindowBase.h"

namespace quorin {

class Image;
class StartAnimPlayer;

/// Everything between the logo and the hall: the opening story, the title, signing in and loading.
class Window_Start : public WindowBase {
public:
    /// Empty unless the window is there.
    static Ref<Window_Start> Find();
    /// Whether trusted time is known. If not, it tells the player to check his connection.
    static bool CheckTimeSync();

    void Open() override;
    void Login(AuthType type);
    /// Covers the screen, loads and initialises the game, and opens the hall.
    void GoMainView();
    /// While a restart brings a cloud save in behind the title, the title takes no sign-in.
    void SetCloudRestoring(bool isRestoring) { m_IsRestoring = isRestoring; }
    void Btn_AgeTip();

    /// False while a sign-in or a restore is under way.
    bool ClickEnabled = true;

private:
    FIELDS(m_StartAnim, m_AgeImage)

    void PlayGameEnterAnim();
    /// The title's answer: the way in that the player chose.
    void OnClickLoginBtn(AuthType type) { Login(type); }
    void OnLoginAnswered(bool success, const std::string& message);
    void EnableClickAfter(float seconds);
    Routine LoadRes();
    Routine CheckGameInitOk();
    void EnterHall();
    /// Closes the window and unloads its bundle too, once the hall has opened behind it.
    void MClose(); // NOLINT(bugprone-virtual-near-miss): not a variant of Close

    Ref<StartAnimPlayer> m_StartAnim;
    Ref<Image> m_AgeImage;
    /// Set from the moment loading begins, so that a second sign-in cannot load the game twice.
    bool isClickStart = false;
    bool m_IsRestoring = false;
};

} // namespace quorin
