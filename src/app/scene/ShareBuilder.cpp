#include <algorithm>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Handed.h"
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

namespace game {

namespace {

using describe::At;
using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Get;
using describe::Node;
using describe::Panel;
using describe::Picture;
using describe::Rounded;
using describe::Shrinks;
using describe::Sized;
using describe::Tapped;
using describe::Text;
using describe::Title;
using theme::Look;

// The share screen is one column: the topic's name, its count, the code on a white card a camera
// reads at arm's length, and the one way to send it this phone has at the foot. One of the code
// and the line saying it is too large shows, and one of the two ways, each in the room it
// takes.
constexpr float kQrSize = 860, kSendFoot = 240, kSendWidth = 756, kSendHeight = 180;

Node SendButton(const char* name, UiKey key) {
    return describe::Margined(
        describe::Along(Tapped(Rounded(Sized(Button(name, key, {}, Look::PRIMARY_BUTTON, 72),
                                             theme::CaptionSize{72, 88}),
                                       80)),
                        kSendHeight, kSendWidth),
        {.bottom = kSendFoot});
}

const Node kShareScreen = describe::Aligned(
    describe::Column(
        "", {}, 0,
        {
            // The name centred on the screen, clear of the back arrow.
            describe::Stacked(Title(Shrinks(Text("TopicName", {}, 72, theme::kGold), 44), 44), 40,
                              200, 0, 680),
            describe::Stacked(Shrinks(Text("WordCount", {}, 56, theme::kTextDim), 40), 10, 90, 120),
            describe::Stacked(
                Rounded(Panel("QrCard", {}, Look::CARD, {Picture("QrCode", "", At({.inset = 30}))}),
                        40),
                130, kQrSize, 0, kQrSize),
            describe::Stacked(
                Shrinks(Sized(Caption("TooLarge", ShareScreenManager::kTooLarge, {}, 60),
                              theme::CaptionSize{60, 72}),
                        40),
                360, 400, 120),
            describe::Space(),
            SendButton("ShareButton", "Share"),
            SendButton("CopyButton", "Copy Link"),
        }),
    platform::BoxAlign::START, platform::BoxAlign::CENTER);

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
    auto* share = panel.AddBehaviour<ShareScreenManager>(StoredSettings(), Platform().device,
                                                         Platform().dataFolder);
    scene.shareScreenManager = share;
    theme::BackButton(panel)->onClick.Add([share] { share->Hide(); });
    describe::MakeInto(panel, kShareScreen);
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

void WireSharing(Scene& scene) {
    scene.shareScreenManager->instanceAlertBoxManager = scene.alertBoxManager;
    auto* import = scene.services->AddBehaviour<TopicImportManager>(Platform().device);
    scene.topicImportManager = import;
    import->instanceAlertBoxManager = scene.alertBoxManager;
    import->instanceQuestionBox = scene.questionBoxManager;
    import->instanceMainMenu = scene.mainMenu;

    Get<platform::Button>(*scene.settingsScreen, "BackupButtons/ExportButton")
        .onClick.Add([import] { import->ExportAll(); });
    Get<platform::Button>(*scene.settingsScreen, "BackupButtons/ImportButton")
        .onClick.Add([import] { import->PickBackup(); });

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
