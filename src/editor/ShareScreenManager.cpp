/*
 * Presents one topic as a link, a QR code of that link, and a button to share or copy it.
 * ShowTopic has to run first: it builds the link on the page that SharePage picks and keeps link
 * and name for the button handlers. When the link doesn't fit a QR code, a notice takes the code's
 * place and the buttons go on working with the same link. Device and data folder may both be null.
 */
#include "editor/ShareScreenManager.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "editor/EditorText.h"
#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/share/QrCode.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/MadePictures.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/Required.h"

namespace game {

const UiKey ShareScreenManager::kWords{"{} words"};
const UiKey ShareScreenManager::kTooLarge{"Too many words for a QR code: send the link instead."};

namespace {

// An address a link may point at: a web page, nothing that could run or lead elsewhere.
bool IsWebPage(const std::string& page) {
    if (page.rfind("https://", 0) != 0 && page.rfind("http://", 0) != 0) return false;
    // Unsigned on purpose: where plain char is signed, bytes above 0x7F would be negative and be
    // refused as control characters.
    for (unsigned char c : page)
        if (c <= 0x20 || c == 0x7F || c == '#' || c == '"' || c == '<' || c == '>') return false;
    // Up to 511 bytes pass.
    return page.size() < 512;
}

// Dark modules on white with the quiet zone a reader needs, about a thousand pixels across so
// that the drawn code stays sharp.
platform::MadePicture QrPicture(const platform::QrCode& qr) {
    constexpr int kQuiet = 4;
    const int modules = qr.size + 2 * kQuiet;
    // A code of 25 modules is 33 wide with its margins, so each module gets 1000 / 33 = 30 pixels
    // and the picture is 990 across. Whole pixels per module keep all modules equally wide.
    const int scale = std::max(4, 1000 / modules);
    platform::MadePicture picture;
    picture.width = picture.height = modules * scale;
    // White everywhere first, so the loops below paint just the dark modules and the margin needs
    // no drawing.
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0xFFFFFFFFu);
    for (int y = 0; y < qr.size; ++y)
        for (int x = 0; x < qr.size; ++x) {
            if (!qr.Dark(x, y)) continue;
            for (int dy = 0; dy < scale; ++dy) {
                // Module (0, 0) starts past the margin: at scale 30 it covers pixels 120 to 149 in
                // both directions.
                uint32_t* row = picture.pixels.data() +
                                static_cast<size_t>((y + kQuiet) * scale + dy) * picture.width;
                std::fill(row + (x + kQuiet) * scale, row + (x + kQuiet + 1) * scale, 0xFF1B1842u);
            }
        }
    return picture;
}

}  // namespace

std::string ShareScreenManager::SharePage() const {
    if (device_) {
        // An address that fails the check doesn't end the search: the next source is tried.
        const std::string page = device_->PageAddress();
        if (IsWebPage(page)) return page;
    }
    if (const char* env = std::getenv("CHARADES_SHARE_PAGE"); env && IsWebPage(env)) return env;
    if (dataFolder_ && dataFolder_->FileExists("share.json")) {
        const auto text =
            dataFolder_->ReadText("share.json", platform::IDataFolder::MAX_SETTINGS_BYTES);
        // With exceptions turned off, broken JSON gives a discarded value, which is no object. It
        // fails the test below just as the null value for an unreadable file does.
        const nlohmann::json j =
            text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        // The order matters: on a const object, [] may be used only for a key that exists, and
        // get<std::string>() throws for another type.
        if (j.is_object() && j.contains("page") && j["page"].is_string() &&
            IsWebPage(j["page"].get<std::string>()))
            return j["page"].get<std::string>();
    }
    return {};
}

void ShareScreenManager::ShowTopic(const SharedTopic& topic) {
    name_ = topic.name;
    // Set before anything is drawn, since the QR code and both button handlers use this link.
    link_ = TopicLink::MakeLink(SharePage(), topic);
    Show();
    const UILocalizationManager& texts = *UILocalizationManager::ins;
    Required(instanceTopicName, "ShareScreenManager::instanceTopicName")->text =
        FarsiFormat::TypedForDisplay(topic.name);
    const int count = static_cast<int>(topic.words.size());
    // The count goes into the phrase first, then GetFormattedString works on the finished line.
    // Farsi gets its own digits.
    Required(instanceWordCount, "ShareScreenManager::instanceWordCount")->text =
        Converter::GetFormattedString(Converter::AppendVariables(
            texts.GetAppropriateTextWithoutArabicFix(kWords),
            {preferences_.IsFarsi() ? FarsiFormat::ToFarsiDigits(count)
                                    : texts.GetAppropriateNumber(count)}));

    // Empty when no code could be made for the link, which is the case the notice below stands
    // for.
    const std::optional<platform::QrCode> qr = platform::MakeQrCode(link_);
    auto* image = Required(instanceQrImage, "ShareScreenManager::instanceQrImage");
    if (qr) {
        // A new path for new content: the renderer keeps pictures by path.
        const std::string path = std::string(platform::MadePictures::kPrefix) + "qr-" +
                                 std::to_string(std::hash<std::string>{}(link_));
        // Stored before the image gets the path. The path comes from the link's hash, so showing
        // the same topic with the same link again leads to the same path.
        platform::MadePictures::Put(path, QrPicture(*qr));
        image->picture = path;
    }
    // Without a code the image may still hold an earlier topic's picture, so it has to be hidden.
    image->SetActive(qr.has_value());
    Required(instanceQrCard, "ShareScreenManager::instanceQrCard")->SetActive(qr.has_value());
    Required(instanceTooLarge, "ShareScreenManager::instanceTooLarge")->SetActive(!qr);

    // Exactly one of the two buttons shows. With no device it is Copy, whose handler then reports
    // that nothing was copied.
    const bool sheet = device_ && device_->CanShareSheet();
    Required(instanceShareButton, "ShareScreenManager::instanceShareButton")->SetActive(sheet);
    Required(instanceCopyButton, "ShareScreenManager::instanceCopyButton")->SetActive(!sheet);
}

void ShareScreenManager::OnShareButton() {
    // Passes the name as typed, not the display form that the label gets.
    if (device_) device_->ShareLink(name_, link_);
}

void ShareScreenManager::OnCopyButton() {
    if (device_ && device_->CopyText(link_))
        editor::ShowAlert(instanceAlertBoxManager, "Link Copied",
                          "Send it to a friend: opening it adds the topic to their game.");
    else
        editor::ShowAlert(instanceAlertBoxManager, "Link Not Copied",
                          "This device has no clipboard the game can use.");
}

}  // namespace game
