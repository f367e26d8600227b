/*
 * Brings topics in from a share link or a backup's text, and writes the backup. Both routes turn
 * each topic into a plan with PlanImport and pass through Import, which asks at most one question
 * about name clashes, to Apply, which saves, refreshes the tiles and reports. Questions are
 * answered through callbacks, so the plans are captured by value and outlive the call that made
 * them. The user file is loaded before planning, since clashes are looked up in it.
 */
#include "editor/TopicImportManager.h"

#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "editor/EditorText.h"
#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/QuestionBoxManager.h"

namespace game {

namespace {

std::string Number(size_t n) {
    const int v = static_cast<int>(n);
    return IsFarsi() ? FarsiFormat::ToFarsiDigits(v)
                     : UILocalizationManager::ins->GetAppropriateNumber(v);
}

// A topic's name inside an interface text: a Farsi text is shaped whole, an English one holds
// the name shaped on its own.
std::string Named(const std::string& name) {
    // GetFormattedString shapes the filled text in Farsi, so a name shaped here as well would be
    // shaped twice.
    return IsFarsi() ? name : FarsiFormat::TypedForDisplay(name);
}

// An interface text with its "{}" filled in order.
std::string Filled(UiKey key, const std::vector<std::string>& values) {
    // The text is fetched unshaped because shaping must follow the filling. Pass exactly one value
    // per "{}", or none is filled in: "{} words were added to {}." with 5 and Animals is packed as
    // "...##5##Animals" and becomes "5 words were added to Animals."
    return Converter::GetFormattedString(Converter::AppendVariables(
        UILocalizationManager::ins->GetAppropriateTextWithoutArabicFix(key), values));
}

// Gives null when there is no DataManager, so callers check before using it.
DataManager* LoadedData() {
    DataManager* data = DataManager::ins.get();
    if (data && !data->UserFileLoaded()) data->LoadUserAddedFile();
    return data;
}

// The tiles show the new topics at once where they have been built already.
void RefreshTiles() {
    CategoryManager* tiles = CategoryManager::ins.get();
    if (tiles && tiles->instanceCategoryViewHolder &&
        !tiles->instanceCategoryViewHolder->Children().empty())
        tiles->RefreshUserAddedData();
}

}  // namespace

void TopicImportManager::onFrame() {
    platform::IDevice* device = device_;
    if (!device) return;
    // The flag is set before the device is asked, so the link is taken once, whether or not there
    // was one.
    if (!openedLinkTaken_ && instanceMainMenu && instanceMainMenu->IsActiveInHierarchy()) {
        openedLinkTaken_ = true;
        if (std::optional<std::string> link = device->TakeOpenedLink()) OfferLink(*link);
    }
    // Polls for a file that was not ready when PickBackup returned.
    if (waitingForFile_) {
        if (std::optional<std::string> text = device->TakePickedFile()) {
            waitingForFile_ = false;
            OfferBackup(*text);
        }
    }
}

void TopicImportManager::OfferLink(const std::string& linkOrCode) {
    const std::optional<SharedTopic> topic = TopicLink::Decode(linkOrCode);
    DataManager* data = LoadedData();
    // A link with nothing the editor would take is as unreadable as a damaged one.
    const editor::ImportPlan plan =
        topic && data ? editor::PlanImport(*topic, *data) : editor::ImportPlan{};
    // One test covers a link that did not decode, absent data and a topic left without a name or
    // words, because a default plan is empty too.
    if (plan.Empty()) {
        editor::ShowAlert(instanceAlertBoxManager, "Link Cannot Be Read",
                          "This link is damaged or not a topic of this game. Nothing was changed.");
        return;
    }
    if (!instanceQuestionBox) return;
    // The number counts the words that passed PlanImport: 12 sent with 2 refused reads 10. Fewer
    // may be added if the player then chooses a topic that already has some.
    instanceQuestionBox->Ask(editor::UiText("Add Topic"),
                             Filled("Add the topic {} with {} words?",
                                    {Named(plan.topic.name), Number(plan.topic.words.size())}),
                             editor::UiText("Add"), editor::UiText("Cancel"),
                             [this, plan] { Import({plan}, true); });
}

void TopicImportManager::OfferBackup(const std::string& text) {
    const auto topics = TopicBackup::Parse(text);
    DataManager* data = LoadedData();
    if (!topics || !data) {
        editor::ShowAlert(
            instanceAlertBoxManager, "File Cannot Be Read",
            "This file is damaged or not a backup of this game. Nothing was changed.");
        return;
    }
    std::vector<editor::ImportPlan> plans;
    for (const SharedTopic& t : *topics) {
        editor::ImportPlan plan = editor::PlanImport(t, *data);
        // A topic with no usable name or words is left out without a message. If none remain,
        // Import still runs through to the report, with 0 words in 0 topics.
        if (!plan.Empty()) plans.push_back(std::move(plan));
    }
    Import(std::move(plans), false);
}

// One answer applies to every clashing plan; plans without a clash ignore it. clashName is shown
// only when there is exactly one clash.
void TopicImportManager::Import(std::vector<editor::ImportPlan> plans, bool fromLink) {
    size_t clashes = 0;
    std::string clashName;
    for (const editor::ImportPlan& p : plans)
        if (p.clash != editor::NameClash::NONE) {
            ++clashes;
            clashName = p.existingName;
        }
    if (clashes == 0 || !instanceQuestionBox) {
        // With no question box to ask, KEEP_BOTH leaves existing topics alone: a second Animals
        // arrives as "Animals (2)", or the next free number.
        Apply(plans, editor::ImportChoice::KEEP_BOTH, fromLink);
        return;
    }
    const std::string message =
        clashes == 1
            ? Filled("You already have a topic named {}. Add the new words to it, or keep both?",
                     {Named(clashName)})
            : Filled("{} of these topics exist already. Add the new words to them, or keep both?",
                     {Number(clashes)});
    instanceQuestionBox->Ask(
        editor::UiText("Topic Name Exists"), message, editor::UiText("Add Words"),
        editor::UiText("Keep Both"),
        [this, plans, fromLink] { Apply(plans, editor::ImportChoice::ADD_TO_EXISTING, fromLink); },
        [this, plans, fromLink] { Apply(plans, editor::ImportChoice::KEEP_BOTH, fromLink); });
}

void TopicImportManager::Apply(const std::vector<editor::ImportPlan>& plans,
                               editor::ImportChoice choice, bool fromLink) {
    DataManager* data = LoadedData();
    if (!data) return;
    size_t words = 0, topics = 0;
    std::string last;
    bool failed = false;
    for (const editor::ImportPlan& plan : plans) {
        // Each plan is saved on its own, so a failure stops the loop but earlier plans stay saved.
        // A plan whose words were all present counts as saved and still adds to the topics.
        const editor::ImportResult r = editor::ApplyImport(plan, choice, *data);
        if (!r.saved) {
            failed = true;
            break;
        }
        words += r.wordsAdded;
        ++topics;
        last = r.topicName;
    }
    // Runs before the failure check because some plans may have been saved already.
    RefreshTiles();
    if (failed) {
        editor::ShowSaveFailed(instanceAlertBoxManager);
        return;
    }
    if (!instanceAlertBoxManager) return;
    if (fromLink)
        instanceAlertBoxManager->ShowAlert(
            editor::UiText("Topic Added"),
            Filled("{} words were added to {}.", {Number(words), Named(last)}));
    else
        instanceAlertBoxManager->ShowAlert(
            editor::UiText("Topics Imported"),
            Filled("{} words in {} topics were added.", {Number(words), Number(topics)}));
}

void TopicImportManager::ExportAll() {
    DataManager* data = LoadedData();
    platform::IDevice* device = device_;
    const std::string where =
        data && device
            ? device->SaveFile(kBackupFileName, TopicBackup::Text(data->loadedUserAddedData))
            : std::string();
    // An empty result stands for absent data, no device or a failed save alike.
    if (where.empty()) {
        editor::ShowSaveFailed(instanceAlertBoxManager);
        return;
    }
    if (instanceAlertBoxManager)
        instanceAlertBoxManager->ShowAlert(editor::UiText("Topics Saved"),
                                           Filled("Your topics were saved as {}.", {where}));
}

void TopicImportManager::PickBackup() {
    platform::IDevice* device = device_;
    if (!device) return;
    // Raised before asking, so that onFrame keeps looking if no file is ready below.
    waitingForFile_ = true;
    device->PickFile();
    // A desktop answers at once; a browser when the player has chosen.
    if (std::optional<std::string> text = device->TakePickedFile()) {
        waitingForFile_ = false;
        OfferBackup(*text);
    }
}

}  // namespace game
