#include "app/GamePlayManager.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuitPopUpManager.h"

namespace game {

namespace {

struct Confirmation {
    platform::Label* heading;
    platform::Label* message;
    platform::Button* yes;
    platform::Button* no;
};

Confirmation BuildConfirmation(platform::Element& panel, const std::string& headingKey) {
    auto* card = theme::DialogCard(panel, 940, 820);
    auto* heading = theme::Caption(*card, "Heading", headingKey, 62, theme::kGold);
    heading->SetAnchors({0, 0}, {1, 0}, {60, 50}, {-60, 190});
    heading->bold = true;
    heading->minFontSize = 48;
    auto* message = theme::Text(*card, "Message", "", 62);
    message->SetAnchors({0, 0}, {1, 1}, {70, 210}, {-70, -230});
    message->minFontSize = 40;
    auto* yes = theme::CaptionButton(*card, "YesButton", "Yes", theme::kAccent, 64);
    yes->SetAnchors({0, 1}, {0.5f, 1}, {60, -190}, {-20, -60});
    auto* no = theme::CaptionButton(*card, "NoButton", "No", theme::kCardLight, 64);
    no->SetAnchors({0.5f, 1}, {1, 1}, {20, -190}, {-60, -60});
    return {heading, message, yes, no};
}

}  // namespace

void BuildQuitPopUp(Scene& scene, platform::Element& panel) {
    auto parts = BuildConfirmation(panel, "Quit Game");
    auto* quit = panel.AddBehaviour<QuitPopUpManager>();
    quit->m_Heading_Text = parts.heading;
    quit->m_Message_Text = parts.message;
    parts.yes->onClick.Add([quit] { quit->OnYesButtonClicked(); });
    parts.no->onClick.Add([quit] { quit->OnNoButtonClicked(); });
    auto* close = theme::MakeButton(*panel.Find("Card"), "CloseButton", "X", theme::kCardLight, 56);
    close->SetAnchors({1, 0}, {1, 0}, {-130, 30}, {-30, 130});
    close->cornerRadius = 50;
    close->onClick.Add([quit] { quit->OnCloseButtonClicked(); });
    scene.quitPopUpManager = quit;
}

void BuildExitPopUp(Scene& scene, platform::Element& panel) {
    auto parts = BuildConfirmation(panel, "Exit Game");
    auto* exit = panel.AddBehaviour<ExitPopupPanel>();
    exit->m_Heading_Text = parts.heading;
    exit->m_Message_Text = parts.message;
    parts.yes->onClick.Add([exit] { exit->OnYesButtonClicked(); });
    parts.no->onClick.Add([exit] { exit->OnNoButtonClicked(); });
    scene.exitPopupPanel = exit;
}

void BuildAlertBox(Scene& scene, platform::Element& panel) {
    auto* card = theme::DialogCard(panel, 940, 860);
    auto* alert = panel.AddBehaviour<AlertBoxManager>();
    alert->instanceTitle = theme::Text(*card, "Title", "", 68, theme::kGold);
    alert->instanceTitle->SetAnchors({0, 0}, {1, 0}, {60, 50}, {-60, 200});
    alert->instanceTitle->bold = true;
    // The Farsi sizes are large: a long title or message shrinks rather than run into the next.
    alert->instanceTitle->minFontSize = 48;
    alert->instanceMessage = theme::Text(*card, "Message", "", 68);
    alert->instanceMessage->SetAnchors({0, 0}, {1, 1}, {70, 220}, {-70, -230});
    alert->instanceMessage->minFontSize = 40;
    auto* ok = theme::CaptionButton(*card, "OkButton", "OK", theme::kAccent, 64);
    ok->SetAnchors({0.25f, 1}, {0.75f, 1}, {0, -190}, {0, -60});
    ok->onClick.Add([alert] { alert->WaitAndRedirect(); });
    scene.alertBoxManager = alert;
}

void WireDialogs(Scene& scene) {
    if (scene.gamePlayManager) {
        scene.gamePlayManager->m_QuitPopUpPanel = scene.quitPopUp;
        scene.gamePlayManager->m_ExitGamePopUpPanel = scene.exitPopUp;
    }
}

}  // namespace game
