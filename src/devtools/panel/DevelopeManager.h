#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace quorin {

class DevGui;

namespace Develope {

/// The game's log as it comes, kept for the viewer. Lines may come from any thread.
class DevLogLines {
public:
    static constexpr std::size_t kKept = 300;

    void Add(std::string line);
    std::deque<std::string> Copy() const;
    /// How many lines have come so far, kept or not.
    std::size_t Total() const;

private:
    mutable std::mutex m_Lock;
    std::deque<std::string> m_Lines;
    std::size_t m_Total = 0;
};

} // namespace Develope

/// The developer panel's manager. It exists in every build, builds the panel once the game has
/// started, and lets only a developer build open it. While the panel or its log viewer is open they
/// take the mouse and the keyboard, and nothing under them hears a tap.
class DevelopeManager final : public Component {
public:
    /// Null until the first scene has loaded.
    static Ref<DevelopeManager> Find();
    /// Makes the manager over the first scene.
    static void InitAuto();

    /// Opens or closes the panel, in a developer build only.
    void Toggle();
    void Open();
    void Close();
    bool IsOpen() const;

    void OpenLogViewer();
    void CloseLogViewer();
    bool IsLogViewerOpen() const { return m_LogViewerOpen; }
    const Develope::DevLogLines& GetLogLines() const { return *m_Lines; }

    /// True once the game is initialised; the panel is built then.
    bool canInit = false;
    bool Inited = false;
    /// Hears error lines, in a developer build.
    static inline std::function<void(const std::string&)> OnLogCallback;

    /// Game speed steps of the keys.
    static constexpr float kMinTimeScale = 0.01f;
    static constexpr float kMaxTimeScale = 100;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void InitIfNeed();
    void EditorCheatUpdate();
    void DrawLogViewer();
    void ShowLayers();

    Ref<DevGui> m_PanelGui;
    Ref<DevGui> m_LogGui;
    std::shared_ptr<Develope::DevLogLines> m_Lines = std::make_shared<Develope::DevLogLines>();
    bool m_LogViewerOpen = false;
    Vec2 m_LogScroll{};
    float m_FollowedHeight = 0;
};

} // namespace quorin
