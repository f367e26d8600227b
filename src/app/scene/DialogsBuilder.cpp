#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuitPopUpManager.h"

namespace game {

namespace {

using describe::At;
using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Get;
using describe::Node;
using describe::Rounded;
using describe::Shrinks;
using describe::Text;
using theme::Look;

// A yes/no question: its heading, the question, and the two answers side by side. Both questions
// ask whether to leave, so No (stay) is the prominent answer and Yes the quieter one.
std::vector<Node> Confirmation(UiKey headingKey) {
    return {
        // Clear of the close control in the corner, on both sides so it stays centred.
        Bold(Caption("Heading", headingKey,
                     At({.left = 170, .top = 50, .right = 170, .height = 140}), 62, theme::kGold),
             48),
        Shrinks(Text("Message", At({.left = 70, .top = 210, .right = 70, .bottom = 230}), 62), 40),
        Rounded(
            Button("YesButton", "Yes", At({.left = 60, .bottom = 60, .width = 390, .height = 130}),
                   Look::SECONDARY_BUTTON, 64),
            40),
        Rounded(
            Button("NoButton", "No", At({.right = 60, .bottom = 60, .width = 390, .height = 130}),
                   Look::PRIMARY_BUTTON, 64),
            40),
    };
}

const std::vector<Node> kAlert{
    // The Farsi sizes are large: a long title or message shrinks rather than run into the next.
    Bold(Text("Title", At({.left = 60, .top = 50, .right = 60, .height = 150}), 68, theme::kGold),
         48),
    Shrinks(Text("Message", At({.left = 70, .top = 220, .right = 70, .bottom = 230}), 68), 40),
    Rounded(Button("OkButton", "OK", At({.bottom = 60, .width = 470, .height = 130}),
                   Look::PRIMARY_BUTTON, 64),
            40),
};

// A dialog's message reads at arm's length: lines of even length across the card, not full
// lines and a last word alone.
platform::Label& Message(platform::Element& card) {
    auto& message = Get<platform::Label>(card, "Message");
    message.balanced = true;
    return message;
}

template <typename Panel>
void WireConfirmation(Panel& controller, platform::Element& card) {
    controller.m_Heading_Text = &Get<platform::Label>(card, "Heading");
    controller.m_Message_Text = &Message(card);
    Panel* c = &controller;
    Get<platform::Button>(card, "YesButton").onClick.Add([c] { c->OnYesButtonClicked(); });
    Get<platform::Button>(card, "NoButton").onClick.Add([c] { c->OnNoButtonClicked(); });
}

}  // namespace

void BuildQuitPopUp(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 820);
    describe::Make(card, Confirmation("Quit Game"));
    auto* quit = panel.AddBehaviour<QuitPopUpManager>();
    WireConfirmation(*quit, card);
    theme::CloseButton(card)->onClick.Add([quit] { quit->OnCloseButtonClicked(); });
    scene.quitPopUpManager = quit;
}

void BuildExitPopUp(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 820);
    describe::Make(card, Confirmation("Exit Game"));
    auto* exit = panel.AddBehaviour<ExitPopupPanel>();
    WireConfirmation(*exit, card);
    // Closing the question keeps the game open, as No does.
    theme::CloseButton(card)->onClick.Add([exit] { exit->OnNoButtonClicked(); });
    scene.exitPopupPanel = exit;
}

void BuildAlertBox(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 860);
    describe::Make(card, kAlert);
    auto* alert = panel.AddBehaviour<AlertBoxManager>();
    alert->instanceTitle = &Get<platform::Label>(card, "Title");
    alert->instanceMessage = &Message(card);
    Get<platform::Button>(card, "OkButton").onClick.Add([alert] { alert->WaitAndRedirect(); });
    scene.alertBoxManager = alert;
}

void WireDialogs(Scene& scene) {
    if (scene.gamePlayManager) {
        scene.gamePlayManager->m_QuitPopUpPanel = scene.quitPopUp;
        scene.gamePlayManager->m_ExitGamePopUpPanel = scene.exitPopUp;
        scene.gamePlayManager->instanceAlertBoxManager = scene.alertBoxManager;
    }
}

}  // namespace game
