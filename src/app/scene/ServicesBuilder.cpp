#include "ads/AdsManager.h"
#include "ads/testnetworks/TestBannerNetworks.h"
#include "app/GamePlayManager.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "content/DataManager.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/WordConversion.h"
#include "platform/Services.h"
#include "platform/ui/Element.h"
#include "presentation/Audio.h"
#include "settings/MainScreenManager.h"

namespace game {

// The service objects sit on one element that is active for the whole run, in start-up order:
// the host first, then audio and translations (both must exist before the main menu shows),
// the data manager, and last the interface texts, whose onCreate shows the main menu.
void BuildServices(Scene& scene, platform::Element& panel) {
    const platform::Services& services = Platform();
    auto& audio = *services.audio;
    scene.gamePlayManager = panel.AddBehaviour<GamePlayManager>(
        *services.device, *services.preferences, Board(), services.dataFolder);
    scene.audio = panel.AddBehaviour<Audio>(audio.Music(), audio.Effects(),
                                            Preferences(*services.preferences));
    scene.wordConversion = panel.AddBehaviour<WordConversion>();
    scene.dataManager = panel.AddBehaviour<DataManager>();
    scene.localization =
        panel.AddBehaviour<UILocalizationManager>(Preferences(*services.preferences));
    scene.adsManager = panel.AddBehaviour<AdsManager>(services.dataFolder);
}

void WireServices(Scene& scene) {
    scene.localization->instanceMainScreenManager = scene.mainScreenManager;
    scene.gamePlayManager->background_Music = scene.audio->musicAudioSource;
    platform::Scheduler& scheduler = *Platform().scheduler;
    scene.adsManager->UseTestNetworks([&scheduler](platform::Element* container) {
        return MakeTestBannerNetworks(scheduler, container);
    });
    scene.adsManager->SetBannerContainer(scene.adBanners);
}

}  // namespace game
