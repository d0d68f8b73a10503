/*
 * Keeps the game's state on its machine and passes requests such as opening a page to the
 * `Desktop`, looked up at each call. Without a `Desktop` these requests do nothing. The pause and
 * sight signals fire only when the value really changes, so a host may set it every frame.
 */
#include "engine/host/Device.h"

#include <utility>

#include "engine/base/App.h"
#include "engine/base/Log.h"

namespace quorin {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Tested before the plain "zh", which these names match too: "zh_TW.UTF-8" would otherwise
    // count as simplified.
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (locale.starts_with("zh")) {
        return SystemLanguage::ChineseSimplified;
    }
    return locale.starts_with("ja") ? SystemLanguage::Japanese : SystemLanguage::Other;
}

void Device::SetPaused(bool isPaused) {
    // The new value is stored before the signal goes out, so a listener that asks `IsPaused()`
    // already gets it.
    if (std::exchange(m_IsPaused, isPaused) != isPaused) {
        PauseChanged(isPaused);
    }
}

void Device::SetInSight(bool isInSight) {
    if (std::exchange(m_IsInSight, isInSight) != isInSight) {
        SightChanged(isInSight);
    }
}

void Device::OpenUrl(const std::string& url) const {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        LogWarning("Not opening \"{}\": it is no web address", url);
    } else if (auto* desktop = App::Find<Desktop>()) {
        desktop->OpenWebPage(url);
    }
}

void Device::CopyText(const std::string& text) const {
    if (auto* desktop = App::Find<Desktop>()) {
        desktop->CopyText(text);
    }
}

void Device::KeepScreenAwake() const {
    if (auto* desktop = App::Find<Desktop>()) {
        desktop->KeepScreenAwake();
    }
}

bool Device::IsChinese() const {
    return m_Language == SystemLanguage::ChineseSimplified ||
           m_Language == SystemLanguage::ChineseTraditional;
}

} // namespace quorin
