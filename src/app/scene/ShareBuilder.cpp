#include <algorithm>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "editor/CategoryEditScreenManager.h"
#include "editor/NewTopicPopUpManager.h"
#include "editor/ShareScreenManager.h"
#include "editor/TopicImport.h"
#include "editor/TopicImportManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "presentation/QuestionBoxManager.h"

namespace game {

namespace {

using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Centre;
using describe::FromBottom;
using describe::Get;
using describe::Inset;
using describe::Node;
using describe::Panel;
using describe::Picture;
using describe::Rounded;
using describe::Shrinks;
using describe::Sized;
using describe::Strip;
using describe::Tapped;
using describe::Text;
using theme::Look;

// The topic's name, its count, the code on a white card a camera reads at arm's length, and the
// one way to send it this phone has.
const std::vector<Node> kShareScreen{
    // The name centred on the screen, clear of the back arrow.
    Bold(Shrinks(Text("TopicName", Centre(540, 140, 680, 200), 72, theme::kGold), 44), 44),
    Shrinks(Text("WordCount", Strip(250, 340, 120), 56, theme::kTextDim), 40),
    Rounded(Panel("QrCard", Centre(540, 900, 860, 860), Look::CARD,
                  {Picture("QrCode", "", describe::Fill(30))}),
            40),
    Shrinks(Sized(Caption("TooLarge", ShareScreenManager::kTooLarge, Strip(700, 1100, 120), 60),
                  theme::CaptionSize{60, 72}),
            40),
    Tapped(Rounded(Sized(Button("ShareButton", "Share", FromBottom(0.15f, 0.85f, 0, 420, 0, 240),
                                Look::PRIMARY_BUTTON, 72),
                         theme::CaptionSize{72, 88}),
                   80)),
    Tapped(Rounded(Sized(Button("CopyButton", "Copy Link", FromBottom(0.15f, 0.85f, 0, 420, 0, 240),
                                Look::PRIMARY_BUTTON, 72),
                         theme::CaptionSize{72, 88}),
                   80)),
};

const std::vector<Node> kQuestion{
    Bold(Shrinks(Text("Heading", Strip(50, 190, 170), 62, theme::kGold), 48), 48),
    Shrinks(Text("Message", Inset(70, 210, 70, 230), 62), 40),
    Rounded(Shrinks(Button("SecondButton", "Cancel", FromBottom(0, 0.5f, 60, 190, 20, 60),
                           Look::SECONDARY_BUTTON, 60),
                    36),
            40),
    Rounded(Shrinks(Button("FirstButton", "Add", FromBottom(0.5f, 1, 20, 190, 60, 60),
                           Look::PRIMARY_BUTTON, 60),
                    36),
            40),
};

// Below the sound card of the settings: every topic of the player's to a file, and back.
const std::vector<Node> kBackupButtons{
    Tapped(Shrinks(Sized(Button("ExportButton", "Export All My Topics", Centre(340, 1595, 560, 140),
                                Look::SECONDARY_BUTTON, 52),
                         theme::CaptionSize{52, 64}),
                   36)),
    Tapped(Shrinks(Sized(Button("ImportButton", "Import", Centre(835, 1595, 370, 140),
                                Look::SECONDARY_BUTTON, 52),
                         theme::CaptionSize{52, 64}),
                   36)),
};

platform::Label& CaptionOf(platform::Element& button) {
    return Get<platform::Label>(button, "Text");
}

// The editor's Share shows while the topic holds words of the player's own to send.
class ShareButtonShown : public platform::Screen {
  public:
    ShareButtonShown(platform::Element& button, const CategoryEditScreenManager& edit)
        : button_(button), edit_(edit) {}
    void onShow() override { onFrame(); }
    void onFrame() override {
        const CategoryPtr& topic = edit_.category;
        const bool any = topic && std::any_of(topic->listOfWords.begin(), topic->listOfWords.end(),
                                              [](const WordPtr& w) { return w && w->isEditable; });
        if (button_.IsActiveSelf() != any) button_.SetActive(any);
    }

  private:
    platform::Element& button_;
    const CategoryEditScreenManager& edit_;
};

}  // namespace

void BuildShareScreen(Scene& scene, platform::Element& panel) {
    auto* share = panel.AddBehaviour<ShareScreenManager>();
    scene.shareScreenManager = share;
    theme::BackButton(panel)->onClick.Add([share] { share->Hide(); });
    describe::Make(panel, kShareScreen);
    share->instanceTopicName = &Get<platform::Label>(panel, "TopicName");
    share->instanceWordCount = &Get<platform::Label>(panel, "WordCount");
    share->instanceTooLarge = &Get<platform::Label>(panel, "TooLarge");
    share->instanceQrImage = &Get<platform::Image>(panel, "QrCard/QrCode");
    share->instanceQrCard = &Get(panel, "QrCard");
    auto& shareButton = Get<platform::Button>(panel, "ShareButton");
    auto& copyButton = Get<platform::Button>(panel, "CopyButton");
    shareButton.onClick.Add([share] { share->OnShareButton(); });
    copyButton.onClick.Add([share] { share->OnCopyButton(); });
    share->instanceShareButton = &shareButton;
    share->instanceCopyButton = &copyButton;
}

void BuildQuestionBox(Scene& scene, platform::Element& panel) {
    auto& card = *theme::DialogCard(panel, 940, 860);
    describe::Make(card, kQuestion);
    auto* question = panel.AddBehaviour<QuestionBoxManager>();
    scene.questionBoxManager = question;
    question->m_Heading_Text = &Get<platform::Label>(card, "Heading");
    auto& message = Get<platform::Label>(card, "Message");
    message.balanced = true;
    question->m_Message_Text = &message;
    auto& first = Get<platform::Button>(card, "FirstButton");
    auto& second = Get<platform::Button>(card, "SecondButton");
    question->m_First_Text = &CaptionOf(first);
    question->m_Second_Text = &CaptionOf(second);
    first.onClick.Add([question] { question->OnFirstButtonClicked(); });
    second.onClick.Add([question] { question->OnSecondButtonClicked(); });
    theme::CloseButton(card)->onClick.Add([question] { question->OnSecondButtonClicked(); });
}

void WireSharing(Scene& scene) {
    scene.shareScreenManager->instanceAlertBoxManager = scene.alertBoxManager;
    auto* import = scene.services->AddBehaviour<TopicImportManager>();
    scene.topicImportManager = import;
    import->instanceAlertBoxManager = scene.alertBoxManager;
    import->instanceQuestionBox = scene.questionBoxManager;
    import->instanceMainMenu = scene.mainMenu;

    describe::Make(*scene.settingsScreen, kBackupButtons);
    Get<platform::Button>(*scene.settingsScreen, "ExportButton").onClick.Add([import] {
        import->ExportAll();
    });
    Get<platform::Button>(*scene.settingsScreen, "ImportButton").onClick.Add([import] {
        import->PickBackup();
    });

    // The editor's Share: the topic as it would arrive on the other phone.
    auto* edit = scene.categoryEditScreenManager;
    auto* share = scene.shareScreenManager;
    if (auto* button =
            dynamic_cast<platform::Button*>(scene.categoryEdit->FindDescendant("ShareButton"))) {
        scene.categoryEdit->AddBehaviour<ShareButtonShown>(*button, *edit);
        button->onClick.Add([edit, share] {
            if (!edit->category || !DataManager::ins) return;
            const SharedTopic topic = editor::TopicToShare(*edit->category, *DataManager::ins);
            if (topic.words.empty()) return;
            share->ShowTopic(topic);
        });
    }

    // A link pasted where a new topic's name goes is the topic it carries.
    auto* dialog = scene.newTopicPopUpManager;
    if (auto* field = dynamic_cast<platform::InputField*>(
            scene.newTopicDialog->FindDescendant("NameInput"))) {
        field->limitExempt = [](const std::string& text) { return TopicLink::LooksLikeLink(text); };
        dialog->onLinkPasted = [import](const std::string& link) { import->OfferLink(link); };
    }
}

}  // namespace game
