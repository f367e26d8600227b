#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Category.h"
#include "content/Data.h"

namespace game {

// One topic as it travels to another phone: its name and its words, each word with the
// language the editor stored it with.
struct SharedTopic {
    struct Entry {
        std::string name;
        std::string language;
        bool operator==(const Entry&) const = default;
    };
    std::string name;
    std::string language;
    std::vector<Entry> words;
    bool operator==(const SharedTopic&) const = default;

    static SharedTopic Of(const Category& topic);
};

// A topic in a link: <page>#t=<code>, the code the topic as compact JSON, deflated and
// base64url-encoded behind a version byte. The fragment never reaches a server.
namespace TopicLink {

inline constexpr int kVersion = 1;
inline constexpr std::string_view kFragment = "#t=";
// Caps on what a link may make the game do before a word is looked at.
inline constexpr size_t kMaxCodeLength = 64 * 1024;
inline constexpr size_t kMaxUnpackedBytes = 256 * 1024;
inline constexpr size_t kMaxWords = 2000;

enum class Refusal { NONE, NOT_A_LINK, TOO_LONG, DAMAGED, NEWER_VERSION, TOO_MANY_WORDS };

std::string Encode(const SharedTopic& topic);
// The page's link, or the bare code when the page is not known.
std::string MakeLink(const std::string& page, const SharedTopic& topic);
// Takes a whole link, anything with "#t=<code>" in it, or a bare code. Every string in the
// result is valid UTF-8; the editor's rules are the importer's to apply.
std::optional<SharedTopic> Decode(std::string_view linkOrCode, Refusal* why = nullptr);
// Whether the text is meant as a link rather than as a name (a link pasted into the name field).
bool LooksLikeLink(std::string_view text);

}  // namespace TopicLink

// Every player's topic and every word a player added to a shipped topic, in the players' file
// format with a version, for a backup on another phone.
namespace TopicBackup {

inline constexpr int kVersion = 1;
inline constexpr size_t kMaxFileBytes = 32u << 20;
inline constexpr size_t kMaxTopics = 10000;

std::string Text(const Data& userTopics);
// The topics of a backup (or of a players' file), nothing when it is not one or is too large.
std::optional<std::vector<SharedTopic>> Parse(std::string_view text,
                                              TopicLink::Refusal* why = nullptr);

}  // namespace TopicBackup

}  // namespace game
