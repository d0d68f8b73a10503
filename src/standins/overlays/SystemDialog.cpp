/*
 * Builds the alert and the wait indicator from templates. Each alert is a new node, which a press
 * of either button destroys before the button's number goes to the callback. The indicator's node
 * is instead kept in ShownProgress and switched on and off.
 */
#include "standins/overlays/SystemDialog.h"

#include "core/language/ToLanguage.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"

namespace quorin {
namespace {

// Kept through App, so that Show and Hide reach the same node.
struct ShownProgress {
    Ref<Node> node;
};

} // namespace

REGISTER_COMPONENT(SystemDialog)

SystemDialog& SystemDialog::Show(const Content& content, Callback<int> onAnswer) {
    SystemDialog& dialog = *App::Get<Assets>().GetTemplate("SystemDialog").Instantiate().Get<SystemDialog>();
    dialog.m_OnAnswer = std::move(onAnswer);
    dialog.m_Title->SetTextId(TextId(content.title));
    dialog.m_Message->SetTextId(TextId(content.message));
    dialog.SetUpButton(*dialog.m_FirstButton, content.firstButton, 1);
    dialog.SetUpButton(*dialog.m_SecondButton, content.secondButton, 2);
    // The second button is set up even without a label, and then hidden here.
    dialog.m_SecondButton->SetActive(!content.secondButton.empty());
    return dialog;
}

void SystemDialog::SetUpButton(Node& button, const std::string& label, int number) {
    button.GetInChildren<Text>()->SetTextId(TextId(label));
    button.Get<Button>()->onClick.Add(this, [this, number] {
        GetNode().Destroy();
        // The callback is moved out before it runs, so the dialog no longer holds it while the
        // answer is handled.
        std::exchange(m_OnAnswer, nullptr)(number);
    });
}

void SystemProgress::Show(const std::string& message) {
    Ref<Node>& node = App::Get<ShownProgress>().node;
    // Made on the first call, or again if the reference has become empty; otherwise a further call
    // just changes the text.
    if (!node)
        node = App::Get<Assets>().GetTemplate("SystemProgress").Instantiate();
    node->SetActive(true);
    node->GetInChildren<Text>()->SetTextId(TextId(message));
}

void SystemProgress::Hide() {
    // Without an earlier Show there is no node, and nothing happens.
    if (const Ref<Node>& node = App::Get<ShownProgress>().node)
        node->SetActive(false);
}

} // namespace quorin
