#pragma once
#include <string>

#include "content/TopicLink.h"
#include "localisation/UiKeyType.h"
#include "platform/device/Device.h"
#include "platform/host/Screen.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

class AlertBoxManager;

// One topic on its way to another phone: its name, its word count, its link as a QR code, and
// the phone's share sheet (or Copy Link where there is none).
class ShareScreenManager : public platform::Screen {
  public:
    ShareScreenManager(Preferences preferences, platform::IDevice* device,
                       const platform::IDataFolder* dataFolder)
        : preferences_(preferences), device_(device), dataFolder_(dataFolder) {}

    static const UiKey kWords;
    static const UiKey kTooLarge;

    platform::Label* instanceTopicName = nullptr;
    platform::Label* instanceWordCount = nullptr;
    platform::Label* instanceTooLarge = nullptr;
    platform::Image* instanceQrImage = nullptr;
    // The card the code lies on, shown only with a code.
    platform::Element* instanceQrCard = nullptr;
    platform::Element* instanceShareButton = nullptr;
    platform::Element* instanceCopyButton = nullptr;
    AlertBoxManager* instanceAlertBoxManager = nullptr;

    void ShowTopic(const SharedTopic& topic);
    void OnShareButton();
    void OnCopyButton();
    const std::string& Link() const { return link_; }

    // Where a link points: the page the game was served from, else the deployment setting
    // (CHARADES_SHARE_PAGE, or "page" in share.json of the data folder); "" for a bare code.
    std::string SharePage() const;

  private:
    std::string link_, name_;
    Preferences preferences_;
    platform::IDevice* device_;
    const platform::IDataFolder* dataFolder_;
};

}  // namespace game
