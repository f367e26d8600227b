#pragma once
#include <string>
#include <vector>

#include "editor/TopicImport.h"
#include "platform/device/Device.h"
#include "platform/host/Screen.h"

namespace game {

class AlertBoxManager;
class QuestionBoxManager;

// Topics arriving from elsewhere: the share link the game was opened with, a link pasted as a
// topic name, a backup file. Each is read strictly, asked about, and added by the editor's own
// rules; what cannot be read changes nothing and says so. Also writes the backups.
class TopicImportManager : public platform::Screen {
  public:
    explicit TopicImportManager(platform::IDevice* device) : device_(device) {}

    static constexpr const char* kBackupFileName = "charades-topics.json";

    AlertBoxManager* instanceAlertBoxManager = nullptr;
    QuestionBoxManager* instanceQuestionBox = nullptr;
    // The opened link is offered once this shows (the topics are loaded by then).
    platform::Element* instanceMainMenu = nullptr;

    void onFrame() override;
    void OfferLink(const std::string& linkOrCode);
    void OfferBackup(const std::string& text);
    // Settings: the backup of every player's topic, and the file picker for one.
    void ExportAll();
    void PickBackup();

  private:
    void Import(std::vector<editor::ImportPlan> plans, bool fromLink);
    void Apply(const std::vector<editor::ImportPlan>& plans, editor::ImportChoice choice,
               bool fromLink);
    bool openedLinkTaken_ = false;
    bool waitingForFile_ = false;
    platform::IDevice* device_;
};

}  // namespace game
