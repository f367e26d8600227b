/*
 * Turns topics into text that can leave the phone and reads such text back. A topic is first
 * reduced to a SharedTopic; for a link it then becomes JSON, is deflated behind a version byte and
 * encoded as base64url, and Decode() undoes these steps in reverse. The backup half uses
 * XMLFileSaver's topic file format instead and adds a version member. Both readers check the input
 * size before decoding or parsing, and give a result or nothing, with the reason in an optional
 * Refusal.
 */
#include "content/TopicLink.h"

#include <nlohmann/json.hpp>

#include "content/XMLFileSaver.h"
#include "platform/share/Packing.h"

namespace game {

// Descriptions, ticks and unknown keys are left behind; null words are dropped.
SharedTopic SharedTopic::Of(const Category& topic) {
    SharedTopic shared;
    shared.name = topic.categoryName;
    shared.language = topic.categoryLanguage;
    for (const WordPtr& w : topic.listOfWords)
        if (w) shared.words.push_back({w->name, w->categoryLanguage});
    return shared;
}

namespace TopicLink {

namespace {
using nlohmann::json;

// Returning the reason lets callers record it and return nullopt in one statement; a null why is
// allowed.
Refusal Refuse(Refusal* why, Refusal reason) {
    if (why) *why = reason;
    return reason;
}

// Compact and short-keyed: every byte saved is a smaller QR code.
std::string PayloadOf(const SharedTopic& topic) {
    // Starts as an explicit array, since a topic without words would otherwise write null for "w",
    // which TopicOf() refuses.
    json words = json::array();
    // A word without a language is a plain string, one with a language a pair:
    // {"n":"Food","w":["Tea",["Chai","fa"]]}.
    for (const SharedTopic::Entry& w : topic.words) {
        if (w.language.empty())
            words.push_back(w.name);
        else
            words.push_back(json::array({w.name, w.language}));
    }
    json root = {{"n", topic.name}, {"w", std::move(words)}};
    if (!topic.language.empty()) root["l"] = topic.language;
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<SharedTopic> TopicOf(const json& root, Refusal* why) {
    if (!root.is_object()) return Refuse(why, Refusal::DAMAGED), std::nullopt;
    const auto name = root.find("n");
    const auto words = root.find("w");
    if (name == root.end() || !name->is_string() || words == root.end() || !words->is_array())
        return Refuse(why, Refusal::DAMAGED), std::nullopt;
    // Checked before copying: 2000 words pass, 2001 are refused.
    if (words->size() > kMaxWords) return Refuse(why, Refusal::TOO_MANY_WORDS), std::nullopt;
    SharedTopic topic;
    topic.name = name->get<std::string>();
    // PayloadOf() leaves "l" out for an empty language, so its absence is normal; only a wrong
    // type is damage.
    if (const auto language = root.find("l"); language != root.end()) {
        if (!language->is_string()) return Refuse(why, Refusal::DAMAGED), std::nullopt;
        topic.language = language->get<std::string>();
    }
    for (const json& w : *words) {
        if (w.is_string()) {
            topic.words.push_back({w.get<std::string>(), ""});
        } else if (w.is_array() && w.size() == 2 && w[0].is_string() && w[1].is_string()) {
            topic.words.push_back({w[0].get<std::string>(), w[1].get<std::string>()});
        } else {
            return Refuse(why, Refusal::DAMAGED), std::nullopt;
        }
    }
    return topic;
}

bool IsCodeChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}
}  // namespace

std::string Encode(const SharedTopic& topic) {
    // The version byte stays outside the compressed data, so a reader can refuse a newer format
    // before unpacking it.
    std::string bytes(1, static_cast<char>(kVersion));
    bytes += platform::Deflate(PayloadOf(topic));
    return platform::Base64UrlEncode(bytes);
}

std::string MakeLink(const std::string& page, const SharedTopic& topic) {
    if (page.empty()) return Encode(topic);
    // The page's own fragment, if it had one, gives way to the topic's.
    return page.substr(0, page.find('#')) + std::string(kFragment) + Encode(topic);
}

bool LooksLikeLink(std::string_view text) {
    if (text.find(kFragment) != std::string_view::npos) return true;
    // A bare code is long, all of the code's alphabet, and opens with a version this game
    // knows and a zlib header; a name that happens to be one long word does not.
    if (text.size() < 24) return false;
    for (char c : text)
        if (!IsCodeChar(c)) return false;
    // Four characters decode to three bytes: the version and the two-byte zlib header. With
    // version 1 and 0x78 a code starts with "AX" and then a letter from g to j.
    const std::optional<std::string> head = platform::Base64UrlDecode(text.substr(0, 4));
    if (!head || head->size() < 2) return false;
    const int version = static_cast<unsigned char>((*head)[0]);
    return version >= 1 && version <= kVersion && static_cast<unsigned char>((*head)[1]) == 0x78;
}

std::optional<SharedTopic> Decode(std::string_view text, Refusal* why) {
    Refuse(why, Refusal::NONE);
    // Spaces around a pasted link are the paste's, not the link's.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    if (const size_t at = text.find(kFragment); at != std::string_view::npos)
        text.remove_prefix(at + kFragment.size());
    // Measured after the page address is cut off, so only the code counts, and before any
    // decoding.
    if (text.size() > kMaxCodeLength) return Refuse(why, Refusal::TOO_LONG), std::nullopt;
    if (text.empty()) return Refuse(why, Refusal::NOT_A_LINK), std::nullopt;
    const std::optional<std::string> bytes = platform::Base64UrlDecode(text);
    if (!bytes || bytes->empty()) return Refuse(why, Refusal::NOT_A_LINK), std::nullopt;
    // Read as unsigned: a byte of 0xFF must give 255 and be refused as newer, while a signed char
    // would give -1 and pass both checks.
    const int version = static_cast<unsigned char>((*bytes)[0]);
    if (version == 0) return Refuse(why, Refusal::DAMAGED), std::nullopt;
    if (version > kVersion) return Refuse(why, Refusal::NEWER_VERSION), std::nullopt;
    // A short code can unpack to far more than its own length, so the unpacked size has a cap of
    // its own.
    const std::optional<std::string> payload =
        platform::Inflate(std::string_view(*bytes).substr(1), kMaxUnpackedBytes);
    if (!payload) return Refuse(why, Refusal::DAMAGED), std::nullopt;
    // The parser refuses invalid UTF-8 and stray bytes, and never throws here.
    const json root = json::parse(*payload, nullptr, false);
    if (root.is_discarded()) return Refuse(why, Refusal::DAMAGED), std::nullopt;
    return TopicOf(root, why);
}

}  // namespace TopicLink

namespace TopicBackup {

std::string Text(const Data& userTopics) {
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(
        XMLFileSaver::TopicFileText(userTopics, false), nullptr, false);
    if (root.is_discarded() || !root.is_object()) root = nlohmann::ordered_json::object();
    // The ordered form keeps insertion order, so the version, added first, heads the file.
    nlohmann::ordered_json backup = {{"charadesBackupVersion", kVersion}};
    for (auto& [key, value] : root.items()) backup[key] = std::move(value);
    return backup.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The link reasons are reused: NOT_A_LINK stands for text that is no backup, and TOO_MANY_WORDS
// also covers too many topics.
std::optional<std::vector<SharedTopic>> Parse(std::string_view text, TopicLink::Refusal* why) {
    using TopicLink::Refusal;
    if (why) *why = Refusal::NONE;
    auto refuse = [&](Refusal reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (text.size() > kMaxFileBytes) return refuse(Refusal::TOO_LONG);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return refuse(Refusal::NOT_A_LINK);
    // A players' file without a version reads as one of the first version.
    if (const auto version = root.find("charadesBackupVersion"); version != root.end()) {
        if (!version->is_number_integer() || version->get<long long>() < 1)
            return refuse(Refusal::DAMAGED);
        if (version->get<long long>() > kVersion) return refuse(Refusal::NEWER_VERSION);
    }
    XMLFileSaver::ParseOutcome outcome;
    const Data data = XMLFileSaver::ParseTopicFile(std::string(text), &outcome);
    // ParseTopicFile() reports a root without the container as parsed, just not exact, so the key
    // is looked up here. Wrongly typed fields inside topics become defaults and do not refuse the
    // file.
    if (!outcome.parsed || root.find("allCategoriesWithWords") == root.end())
        return refuse(Refusal::NOT_A_LINK);
    const auto& topics = data.allCategoriesWithWords.listOfCategories;
    if (topics.size() > kMaxTopics) return refuse(Refusal::TOO_MANY_WORDS);
    std::vector<SharedTopic> out;
    for (const CategoryPtr& topic : topics) {
        if (!topic) continue;
        // One oversized topic refuses the whole file, so the caller never gets part of a backup.
        if (topic->listOfWords.size() > TopicLink::kMaxWords)
            return refuse(Refusal::TOO_MANY_WORDS);
        out.push_back(SharedTopic::Of(*topic));
    }
    return out;
}

}  // namespace TopicBackup

}  // namespace game
