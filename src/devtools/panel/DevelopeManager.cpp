/*
 * Keeps the developer panel and the log viewer alive on one scene node and decides each frame
 * which of them shows. Log lines travel from the tap into a store shared with the viewer, which
 * draws from a copy. The update step installs the tap, builds the panel once the game is
 * initialised and reads the keys; the late update does the drawing. Whether the panel is open is
 * held by the renderer, whether the viewer is open by the manager, and both flags are copied onto
 * the two layer nodes.
 */
#include "devtools/panel/DevelopeManager.h"

#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/tools/Tools.h"
#include "devtools/gui/DevGui.h"
#include "devtools/panel/DevGUIRenderer.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace quorin {
namespace Develope {

// Adds first and then drops at most one line, so the store never holds more than kKept. The 301st
// line pushes out the first: 300 stay, while the total reads 301.
void DevLogLines::Add(std::string line) {
    const std::scoped_lock lock(m_Lock);
    m_Lines.push_back(std::move(line));
    ++m_Total;
    if (m_Lines.size() > kKept)
        m_Lines.pop_front();
}

// Returns a copy made under the lock, so the viewer can walk the lines without holding up threads
// that are logging.
std::deque<std::string> DevLogLines::Copy() const {
    const std::scoped_lock lock(m_Lock);
    return m_Lines;
}

std::size_t DevLogLines::Total() const {
    const std::scoped_lock lock(m_Lock);
    return m_Total;
}

} // namespace Develope

namespace {

constexpr const char* kName = "DevelopeManager";
constexpr const char* kPanelKey = "F12";
constexpr float kLineHeight = 34;

/// Passes every line of the game's log to the viewer's store.
class LogTap final : public LogSink {
public:
    explicit LogTap(std::weak_ptr<Develope::DevLogLines> lines) : m_Lines(std::move(lines)) {}

    // The store is held weakly: once the manager's store is gone the line is not kept, and the tap
    // does not prolong its life. The callback runs inside this call, after Add has released the
    // store's lock, so it may read the store.
    void Write(Severity severity, std::string_view line) override {
        if (const auto lines = m_Lines.lock())
            lines->Add(std::string(line));
        if (severity == Severity::Error && Tools::IsDev() && DevelopeManager::OnLogCallback)
            DevelopeManager::OnLogCallback("<color=red>" + std::string(line) + "</color>");
    }

private:
    std::weak_ptr<Develope::DevLogLines> m_Lines;
};

} // namespace

REGISTER_COMPONENT(DevelopeManager)

Ref<DevelopeManager> DevelopeManager::Find() {
    if (const Ref<Node> node = Scene::Instance().Root().Find(kName))
        return node->Get<DevelopeManager>();
    return {};
}

// Does nothing when the manager is already found, so repeated calls still leave one.
void DevelopeManager::InitAuto() {
    if (Find())
        return;
    Node::Create(kName).Add<DevelopeManager>();
    LogInfo("CREATE DEV INSTANCE");
}

// Each layer gets its own child node and DevGui, and both start inactive until ShowLayers finds
// their flag set.
void DevelopeManager::OnCreate() {
    Node& panel = Node::Create("DevPanel", GetNode());
    m_PanelGui = panel.Add<DevGui>();
    panel.SetActive(false);
    Node& viewer = Node::Create("DevLogViewer", GetNode());
    m_LogGui = viewer.Add<DevGui>();
    viewer.SetActive(false);
    // The listener captures this, so OnDestroy has to remove it.
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, [this] { canInit = true; });
}

void DevelopeManager::OnDestroy() {
    MEventCentre::RemoveListener(this);
    // The app may already be gone at shutdown, so it is asked for only while it exists.
    if (App::Exists())
        App::Current().SetLogListener(nullptr);
}

void DevelopeManager::OnUpdate() {
    InitIfNeed();
    EditorCheatUpdate();
}

void DevelopeManager::InitIfNeed() {
    // The tap is installed once, on the first update. The panel test below runs on every update
    // instead, and passes only while canInit is set and the renderer has no root.
    if (!Inited) {
        Inited = true;
        App::Current().SetLogListener(std::make_shared<LogTap>(m_Lines));
    }
    Develope::DevGUIRenderer& renderer = Develope::DevGUIRenderer::Instance();
    if (canInit && !renderer.IsBuilt())
        Guarded("building the developer panel", [&] { renderer.Init(); });
}

void DevelopeManager::EditorCheatUpdate() {
    // Only a developer build has the keys, and never while a field, the panel's or the game's, is typed in.
    if (!Tools::IsDev() || App::Get<Input>().TextCaret())
        return;
    const Input& input = App::Get<Input>();
    if (input.WasKeyPressed(kPanelKey))
        Toggle();
    FrameClock& clock = FrameClock::Instance();
    // From a scale of 1, repeated presses ask for 2, 4 and so on to 64, then 100, because 128 is
    // clamped.
    if (input.WasKeyPressed("."))
        clock.SetTimeScale(std::clamp(clock.GetTimeScale() * 2, kMinTimeScale, kMaxTimeScale));
    if (input.WasKeyPressed(","))
        clock.SetTimeScale(std::clamp(clock.GetTimeScale() / 2, kMinTimeScale, kMaxTimeScale));
    // Sets 1 outright, since halving from a clamped end misses it: 100 goes to 50, 25, 12.5, 6.25,
    // 3.125, 1.5625 and then 0.78125.
    if (input.WasKeyPressed("/"))
        clock.SetTimeScale(1);
    if (input.WasKeyPressed("M"))
        clock.SetTimeScale(0.1f);
}

// The layers are matched to the flags twice. The first call activates a layer opened since the
// last frame before it is drawn; the second hides one that was closed by its own button during the
// drawing.
void DevelopeManager::OnLateUpdate() {
    ShowLayers();
    Develope::DevGUIRenderer& renderer = Develope::DevGUIRenderer::Instance();
    if (renderer.IsOpen && m_PanelGui)
        Guarded("the developer panel", [&] { renderer.OnGUI(*m_PanelGui); });
    if (m_LogViewerOpen && m_LogGui)
        Guarded("the log viewer", [&] { DrawLogViewer(); });
    ShowLayers();
}

void DevelopeManager::ShowLayers() {
    m_PanelGui->GetNode().SetActive(Develope::DevGUIRenderer::Instance().IsOpen);
    m_LogGui->GetNode().SetActive(m_LogViewerOpen);
}

void DevelopeManager::DrawLogViewer() {
    DevGui& gui = *m_LogGui;
    const Vec2 reference = Develope::DevGUIRenderer::ReferenceSize();
    gui.BeginPass(reference);
    gui.Box({0, 0, reference.x, reference.y});
    constexpr float kTop = 80;
    // Closing only clears the flag. The rest of the pass still runs, so BeginPass and
    // BeginScrollView keep their matching ends.
    if (gui.Button({10, 20, 160, 50}, ToLanguage("关闭")))
        m_LogViewerOpen = false;
    const std::deque<std::string> lines = m_Lines->Copy();
    gui.Label({180, 20, reference.x - 190, 50}, Format(ToLanguage("DevLog_Count_Format1"), m_Lines->Total()),
              GuiStyle{});
    const GuiRect view{0, kTop, reference.x, reference.y - kTop};
    const float contentHeight = static_cast<float>(lines.size()) * kLineHeight;
    // The view keeps to the newest line unless the tester scrolled up.
    const bool atBottom = m_LogScroll.y + view.height + kLineHeight * 2 >= m_FollowedHeight;
    // The test uses the height of the previous pass, with two lines of slack, because the scroll
    // position belongs to that height. In a view 500 high, 40 lines make 1360 and a scroll of 860.
    // Five more lines make 1530: against 1360 the view still counts as at the bottom and moves to
    // 1030, but against 1530 it would seem scrolled up and stop following. The max keeps a log
    // shorter than the view at 0.
    if (atBottom)
        m_LogScroll.y = std::max(0.f, contentHeight - view.height);
    m_FollowedHeight = contentHeight;
    gui.BeginScrollView(view, {reference.x, contentHeight}, m_LogScroll);
    GuiStyle style;
    style.fontSize = 13;
    style.background = Color::FromRgb(0x101020, 0.6f);
    // The game's lines colour themselves with tags, as its own labels do.
    style.rich = true;
    for (std::size_t i = 0; i < lines.size(); ++i)
        gui.Label({4, static_cast<float>(i) * kLineHeight, reference.x - 8, kLineHeight - 2}, lines[i],
                  style);
    gui.EndScrollView();
    gui.EndPass();
}

void DevelopeManager::Toggle() {
    if (!Tools::IsDev())
        return;
    IsOpen() ? Close() : Open();
}

// Only the flag changes here; the layer's node follows at the next OnLateUpdate.
void DevelopeManager::Open() {
    Develope::DevGUIRenderer::Instance().ToggleVisible(true);
}

void DevelopeManager::Close() {
    Develope::DevGUIRenderer::Instance().ToggleVisible(false);
}

bool DevelopeManager::IsOpen() const {
    return Develope::DevGUIRenderer::Instance().IsOpen;
}

// Independent of the panel's flag, so both layers can be open at once.
void DevelopeManager::OpenLogViewer() {
    m_LogViewerOpen = true;
}

void DevelopeManager::CloseLogViewer() {
    m_LogViewerOpen = false;
}

} // namespace quorin
