#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace quorin {

/// The languages of a device that the game tells apart.
enum class SystemLanguage { Other, ChineseSimplified, ChineseTraditional, Japanese };

/// Reads a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// Port to the programs around the game. A headless game has none.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void OpenWebPage(const std::string& url) = 0;
    virtual void CopyText(const std::string& text) = 0;
    virtual void KeepScreenAwake() = 0;
};

/// The machine that runs the game, and the game's life on it. Reach it with `App::Get<Device>()`.
class Device {
public:
    /// True as the game goes into the background, false as it comes back.
    Signal<bool> PauseChanged;
    /// False as the window goes out of sight (covered by other windows, or hidden), true as it comes back.
    /// The game plays on unseen; only what waits for the player may wait longer.
    Signal<bool> SightChanged;
    /// Sent once after the last frame, while the scene still stands.
    Signal<> Quitting;

    /// Ends the game in good order after the current frame.
    void RequestQuit() { m_IsQuitRequested = true; }
    bool IsQuitRequested() const { return m_IsQuitRequested; }

    void SetPaused(bool isPaused);
    bool IsPaused() const { return m_IsPaused; }

    void SetInSight(bool isInSight);
    bool IsInSight() const { return m_IsInSight; }

    /// Shows a page in the player's browser. Addresses come from servers and settings, so anything
    /// but http and https is refused.
    void OpenUrl(const std::string& url) const;
    void CopyText(const std::string& text) const;
    void KeepScreenAwake() const;

    SystemLanguage Language() const { return m_Language; }
    void SetLanguage(SystemLanguage language) { m_Language = language; }
    /// In either script.
    bool IsChinese() const;

    std::string_view Model() const { return "desktop"; }

    /// How often a window is redrawn at most. The game's own step does not change with it.
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

private:
    bool m_IsQuitRequested = false;
    bool m_IsPaused = false;
    bool m_IsInSight = true;
    SystemLanguage m_Language = SystemLanguage::ChineseSimplified;
    int m_TargetFrameRate = 30;
};

} // namespace quorin
