#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuestionBoxManager.h"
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
using describe::Title;
using theme::Look;

// A dialog's card is a column: its heading clear of the close control, the message taking what
// is left down to the answers, which sit side by side at the foot.
constexpr float kHeadingTop = 50, kMessageGap = 20, kMessageSide = 70;
constexpr float kAnswersFoot = 60, kAnswerHeight = 130, kAnswerSide = 60, kAnswerWidth = 390;
// Room the message leaves under it for the answers.
constexpr float kAnswersRoom = kAnswersFoot + kAnswerHeight + 40;

Node Message(int fontSize) {
    return describe::Stretched(
        describe::Margined(Shrinks(Text("Message", {}, fontSize), 40),
                           {kMessageSide, kMessageGap, kMessageSide, kAnswersRoom}));
}

// An answer at the card's foot, `left` or `right` of its middle.
Node Answer(const char* name, UiKey key, bool left, Look look) {
    describe::Spot spot{.bottom = kAnswersFoot, .width = kAnswerWidth, .height = kAnswerHeight};
    (left ? spot.left : spot.right) = kAnswerSide;
    return describe::Anchored(Rounded(Button(name, key, At(spot), look, 64), 40));
}

// A yes/no question: its heading, the question, and the two answers side by side. Both questions
// ask whether to leave, so No (stay) is the prominent answer and Yes the quieter one.
Node Confirmation(UiKey headingKey) {
    return describe::Column(
        "", {}, 0,
        {
            // Clear of the close control in the corner, on both sides so it stays centred.
            describe::Stacked(Title(Caption("Heading", headingKey, {}, 62, theme::kGold), 48),
                              kHeadingTop, 140, 170),
            Message(62),
            Answer("YesButton", "Yes", true, Look::SECONDARY_BUTTON),
            Answer("NoButton", "No", false, Look::PRIMARY_BUTTON),
        });
}

const Node kAlert = describe::Column(
    "", {}, 0,
    {
        // The Farsi sizes are large: a long title or message shrinks rather than run into the
        // next.
        describe::Stacked(Title(Text("Title", {}, 68, theme::kGold), 48), kHeadingTop, 150, 60),
        Message(68),
        describe::Anchored(
            Rounded(Button("OkButton", "OK",
                           At({.bottom = kAnswersFoot, .width = 470, .height = kAnswerHeight}),
                           Look::PRIMARY_BUTTON, 64),
                    40)),
    });

// A question with two answers the caller names: the second, at the reading start, is the one
// that changes nothing; long answers shrink rather than leave their pill.
const Node kQuestion = describe::Column(
    "", {}, 0,
    {
        describe::Stacked(Title(Text("Heading", {}, 62, theme::kGold), 48), kHeadingTop, 140, 170),
        Message(62),
        Shrinks(Answer("SecondButton", "Cancel", true, Look::SECONDARY_BUTTON), 36),
        Shrinks(Answer("FirstButton", "Add", false, Look::PRIMARY_BUTTON), 36),
    });

// A dialog's message reads at arm's length: lines of even length across the card, not full
// lines and a last word alone.
platform::Label& MessageOf(platform::Element& card) {
    auto& message = Get<platform::Label>(card, "Message");
    message.balanced = true;
    return message;
}

template <typename Panel>
void WireConfirmation(Panel& controller, platform::Element& card) {
    controller.m_Heading_Text = &Get<platform::Label>(card, "Heading");
    controller.m_Message_Text = &MessageOf(card);
    Panel* c = &controller;
    Get<platform::Button>(card, "YesButton").onClick.Add([c] { c->OnYesButtonClicked(); });
    Get<platform::Button>(card, "NoButton").onClick.Add([c] { c->OnNoButtonClicked(); });
}

}  // namespace

void BuildQuitPopUp(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 820);
    describe::MakeInto(card, Confirmation("Quit Game"));
    auto* quit = panel.AddBehaviour<QuitPopUpManager>();
    WireConfirmation(*quit, card);
    theme::CloseButton(card)->onClick.Add([quit] { quit->OnCloseButtonClicked(); });
    scene.quitPopUpManager = quit;
}

void BuildExitPopUp(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 820);
    describe::MakeInto(card, Confirmation("Exit Game"));
    auto* exit = panel.AddBehaviour<ExitPopupPanel>(*Platform().device);
    WireConfirmation(*exit, card);
    // Closing the question keeps the game open, as No does.
    theme::CloseButton(card)->onClick.Add([exit] { exit->OnNoButtonClicked(); });
    scene.exitPopupPanel = exit;
}

void BuildAlertBox(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 860);
    describe::MakeInto(card, kAlert);
    auto* alert = panel.AddBehaviour<AlertBoxManager>();
    alert->instanceTitle = &Get<platform::Label>(card, "Title");
    alert->instanceMessage = &MessageOf(card);
    Get<platform::Button>(card, "OkButton").onClick.Add([alert] { alert->WaitAndRedirect(); });
    scene.alertBoxManager = alert;
}

void BuildQuestionBox(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 860);
    describe::MakeInto(card, kQuestion);
    auto* question = panel.AddBehaviour<QuestionBoxManager>();
    scene.questionBoxManager = question;
    question->m_Heading_Text = &Get<platform::Label>(card, "Heading");
    question->m_Message_Text = &MessageOf(card);
    auto& first = Get<platform::Button>(card, "FirstButton");
    auto& second = Get<platform::Button>(card, "SecondButton");
    question->m_First_Text = &Get<platform::Label>(first, "Text");
    question->m_Second_Text = &Get<platform::Label>(second, "Text");
    first.onClick.Add([question] { question->OnFirstButtonClicked(); });
    second.onClick.Add([question] { question->OnSecondButtonClicked(); });
    theme::CloseButton(card)->onClick.Add([question] { question->OnSecondButtonClicked(); });
}

void WireDialogs(Scene& scene) {
    if (scene.gamePlayManager) {
        scene.gamePlayManager->m_QuitPopUpPanel = scene.quitPopUp;
        scene.gamePlayManager->m_ExitGamePopUpPanel = scene.exitPopUp;
        scene.gamePlayManager->instanceAlertBoxManager = scene.alertBoxManager;
    }
}

}  // namespace game
