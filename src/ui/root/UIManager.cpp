/*
 * Sets up the root of the interface at start-up and gives the rest of the game static entry points
 * to it. `Init` publishes the manager, finds the camera, fits both to the device and builds the
 * widgets that stay for the whole run; `OnGameInited` then builds the item toast and the banner,
 * again at each start. The static message methods go through `Find` and drop the request while
 * there is no root, so callers need not know how far start-up has come. Camera size and the pad
 * test depend only on the current screen and constants.
 */
#include "ui/root/UIManager.h"

#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/nodes/NodeEdits.h"
#include "engine/controls/Button.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scene.h"
#include "ui/popups/PopManager.h"
#include "ui/root/ScreenCache.h"
#include "ui/views/TransitionTool.h"
#include "ui/widgets/messages/SaveTroubleNotice.h"
#include "ui/widgets/messages/UIFloatText.h"
#include "ui/widgets/messages/UINotification.h"
#include "ui/widgets/progress/LoadingRes.h"

namespace quorin {

REGISTER_COMPONENT(UIManager)

namespace {

// Filled by `Init` and read by `Find`. While it is empty the static message methods return without
// doing anything, whereas `Instance` needs it filled.
struct CurrentUIRoot {
    Ref<UIManager> manager;
};

template <class Widget>
Ref<Widget> AddRootWidget(const std::string& name, const std::string& bundle, Node& parent) {
    const Ref<Node> node = InstantiateScreen(name, bundle, parent);
    // The search below does not ask for hidden nodes, so the screen is switched on first.
    node->SetActive(true);
    return node->GetInChildren<Widget>();
}

} // namespace

Ref<UIManager> UIManager::Find() {
    return App::Get<CurrentUIRoot>().manager;
}

void UIManager::Init() {
    // Published before anything is built, so that widgets created further down can already reach
    // the manager through `Find`.
    App::Get<CurrentUIRoot>().manager = this;
    // Must come before `ScreenAdapt`, which dereferences the camera.
    uiCamera = Scene::Instance().FindActive("MainCamera")->Get<Camera>();
    ScreenAdapt();

    transitionTool_ = AddRootWidget<TransitionTool>("UITransitions", "global", *m_TransitionToolParent);
    // `AddRootWidget` leaves its node active, so the loading screen is hidden again until it is
    // wanted.
    AddRootWidget<UILoadRes>("UILoadRes", "global", *m_TransitionToolParent)->Hide();
    // Above the loading screen too: a save can fail while it shows.
    AddRootWidget<SaveTroubleNotice>("SaveTroubleNotice", "global", *m_TransitionToolParent);
}

void UIManager::OnGameInited() {
    // The old widgets leave the tree before new ones are added; without this, each start would
    // stack another toast and banner on the last.
    RemoveAllChild(*floatTextForItemParent);
    RemoveAllChild(*UINotificationForItemParent);
    floatTextForItem = AddRootWidget<UIFloatText>("UIFloatItems", "global", *floatTextForItemParent);
    m_Notification = AddRootWidget<UINotification>("UINotification", "global", *UINotificationForItemParent);
}

Canvas& UIManager::GetRootCanvas() const {
    return *GetNode().Get<Canvas>();
}

float UIManager::ScreenAspect() {
    return App::Get<Screen>().GetAspect();
}

bool UIManager::IsPad() {
    constexpr float kLongestPadRatio = 1.7f;
    const Vec2 size = App::Get<Screen>().GetSize();
    // Longer side over shorter, so turning the device changes nothing. 16:10 gives 1.6 and counts
    // as a pad, 16:9 gives about 1.78 and does not.
    return std::max(size.x, size.y) / std::min(size.x, size.y) <= kLongestPadRatio;
}

void UIManager::SetCameraSize(Camera& camera, bool isPad) {
    constexpr float kPadHalfHeight = 5.6f;
    // A phone sees the reference width; a screen wider than the reference sees its whole height, as the HUD's
    // canvas does, so that a landscape window shows the whole floor and not a close slice of it.
    const float fitted = std::max(kReferenceSize.x / ScreenAspect(), kReferenceSize.y);
    camera.SetHalfHeight(isPad ? kPadHalfHeight : fitted / kPixelsPerUnit * 0.5f);
}

void UIManager::ScreenAdapt() {
    SetCameraSize(*uiCamera, IsPad());
    GetRootCanvas().FitToCamera();
    LLog::i("适配", Format("is ipad {0}", IsPad()));
}

void UIManager::ShowMessageCenter(std::string_view messageID, float scale) {
    const Ref<UIManager> root = Find();
    if (!root)
        return;
    // Set on every call because all callers share one text; otherwise the scale of one notice
    // would carry over to the next.
    root->floatText->SetTextScale(scale);
    root->floatText->Show(ToLanguage(messageID));
}

void UIManager::HideMessageCenter() {
    if (const Ref<UIManager> root = Find(); root && root->floatText)
        root->floatText->Hide();
}

void UIManager::GiveWayToPopup() {
    if (const Ref<UIManager> root = Find(); root && root->floatText)
        root->floatText->GiveWay();
}

void UIManager::ShowMessageCenter_Item(std::string_view message) {
    if (const Ref<UIManager> root = Find(); root && root->floatTextForItem)
        root->floatTextForItem->Show(ToLanguage(message));
}

void UIManager::ShowPopupEvent(const std::string& popupEventID) {
    // The id travels with the request, so that two posters asked for at once are both shown.
    PopManager::Instance().Open<PopBase>(PopName::Pop_PopupEvent,
                                         Callback<PopBase&>::Unowned([popupEventID](PopBase& poster) {
                                             // A cast to a reference throws `std::bad_cast` on a
                                             // mismatch, so the popup opened under this name must
                                             // also derive from `PopupEventPoster`.
                                             dynamic_cast<PopupEventPoster&>(poster).SetID(popupEventID);
                                         }));
}

void UIManager::MarkLayout(const Ref<Node>& node) {
    if (node)
        Layout::RunNow(*node);
}

Button& UIManager::AddButton(Node& node) {
    // A node without a graphic gets an invisible image for taps to land on. One that has a graphic
    // keeps its look and is only made to take taps, so a second call adds nothing.
    if (!node.Get<Graphic>())
        node.Add<Image>().SetAlpha(0);
    node.Get<Graphic>()->SetTakesTaps(true);
    return node.GetOrAdd<Button>();
}

std::vector<Hit> UIManager::HitsUnderPointer(HitKind kind) {
    std::vector<Hit> hits = HitTest(App::Get<Input>().PointerPosition());
    // Erasing keeps the remaining hits in their order, so the front-to-back order of the hit test
    // survives the filter.
    std::erase_if(hits, [kind](const Hit& hit) { return hit.kind != kind; });
    return hits;
}

} // namespace quorin
