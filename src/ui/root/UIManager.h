#pragma once

#include "core/base/BaseMonoClass.h"
#include "core/base/IManager.h"
#include "engine/draw/HitTest.h"
#include "engine/scene/Node.h"

namespace quorin {

class Button;
class Camera;
class Canvas;
class CanvasGroup;
class TransitionTool;
class UIFloatText;
class UINotification;

/// A poster that can be told which popup event it shows.
class PopupEventPoster {
public:
    virtual ~PopupEventPoster() = default;
    virtual void SetID(const std::string& popupEventID) = 0;
};

/// The root of all screens: it holds their layers, fits the camera to the device and shows the short
/// messages that every feature uses.
class UIManager : public BaseMonoClass, public IManager {
public:
    /// The size at which the game shows its centre messages.
    static constexpr float kMessageScale = 1.5f;

    /// Throws until start-up has called `Init`.
    static UIManager& Instance() { return *Find(); }
    static Ref<UIManager> Find();

    void Init() override;
    /// At every start of the game: makes the item toast and the banner anew, so that no news of the last
    /// run is left waiting.
    void OnGameInited();

    Node& GetWindowParent() const { return *m_WindowParent; }
    Node& GetPopParent() const { return *m_PopParent; }
    Node& GetStackPopParent() const { return *m_StackPopParent; }
    Canvas& GetRootCanvas() const;
    TransitionTool& GetTransitionTool() const { return *transitionTool_; }
    /// Empty until the game has started.
    Ref<UINotification> GetNotification() const { return m_Notification; }

    /// Width over height.
    static float ScreenAspect();
    /// 16:10 and squarer.
    static bool IsPad();
    /// 2:1 and taller.
    static bool IsNotch() { return ScreenAspect() <= 0.5f; }
    static void SetCameraSize(Camera& camera, bool isPad);

    /// A short notice in the middle of the screen, by text id.
    static void ShowMessageCenter(std::string_view messageID, float scale = kMessageScale);
    /// Takes the centre notice away before its time, for a panel that says the same at length.
    static void HideMessageCenter();
    /// The same for a popup that opens under the notice, unless both came up in the same moment.
    static void GiveWayToPopup();
    /// The same on a toast of its own, so that a gain does not cut a notice short.
    static void ShowMessageCenter_Item(std::string_view message);
    static void ShowPopupEvent(const std::string& popupEventID);

    /// Lays a subtree out at once. Otherwise that happens by itself at the end of the frame.
    static void MarkLayout(const Ref<Node>& node);
    /// Makes a rectangle clickable, adding what it lacks for that.
    static Button& AddButton(Node& node);

    /// The controls, and the hit boxes of the world, under the pointer; front to back.
    static std::vector<Hit> GetMouseEventUI() { return HitsUnderPointer(HitKind::Graphic); }
    static std::vector<Hit> GetPhysics2DRaycast() { return HitsUnderPointer(HitKind::HitBox); }

    Ref<Camera> uiCamera;
    Ref<CanvasGroup> popMask;
    /// A child of the stacked popups' layer, so that it can be moved among them.
    Ref<Button> stackPopMask;

private:
    FIELDS(m_WindowParent, m_PopParent, m_StackPopParent, m_TransitionToolParent, popMask, stackPopMask,
           floatText, floatTextForItemParent, UINotificationForItemParent)

    static std::vector<Hit> HitsUnderPointer(HitKind kind);
    void ScreenAdapt();

    Ref<Node> m_WindowParent;
    Ref<Node> m_PopParent;
    Ref<Node> m_StackPopParent;
    Ref<Node> m_TransitionToolParent;
    Ref<Node> floatTextForItemParent;
    Ref<Node> UINotificationForItemParent;
    Ref<UIFloatText> floatText;

    Ref<TransitionTool> transitionTool_;
    Ref<UIFloatText> floatTextForItem;
    Ref<UINotification> m_Notification;
};

} // namespace quorin
