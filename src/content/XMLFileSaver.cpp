#include "content/XMLFileSaver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "content/ALLCONSTANTS.h"
#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/device/Log.h"

namespace game {

namespace {

using Json = nlohmann::json;
// Written keys follow the record's field order.
using OrderedJson = nlohmann::ordered_json;

// Paths in the constants start with "/"; data-folder and resource paths are relative.
std::string Relative(const std::string& constant) {
    // Only one leading slash is dropped, so "/a/b" becomes "a/b". The test for empty must come
    // first, because front() needs at least one character.
    return !constant.empty() && constant.front() == '/' ? constant.substr(1) : constant;
}

std::string DefaultFolder() { return Relative(ALLCONSTANTS::DEFAULT_FILE_PATH_ADDRESS); }

// Lenient field access: a missing key or a key of the wrong type gives the default; a wrong type
// is remembered so that callers can tell an exact file from a damaged one.
class Reader {
  public:
    // Starts true and can only fall to false, so one Reader used for a whole file sums up the
    // shape of all of it.
    bool exact = true;

    std::string String(const Json& object, const char* key) {
        const auto it = object.find(key);
        if (it == object.end()) return {};
        if (!it->is_string()) {
            exact = false;
            return {};
        }
        return it->get<std::string>();
    }
    bool Bool(const Json& object, const char* key) {
        const auto it = object.find(key);
        if (it == object.end()) return false;
        if (!it->is_boolean()) {
            exact = false;
            return false;
        }
        return it->get<bool>();
    }
    // The objects of an array member, skipping (and remembering) anything else.
    // `required` keys are the containers that every file of the kind has; without them the
    // text is some other JSON.
    std::vector<const Json*> Objects(const Json& object, const char* key, bool required = false) {
        // The pointers refer into the parsed document, which must outlive this list and stay
        // unchanged while it is used.
        std::vector<const Json*> out;
        const auto it = object.find(key);
        if (it == object.end()) {
            // A missing optional array leaves `exact` as it was, while a missing required one
            // clears it.
            exact = exact && !required;
            return out;
        }
        if (!it->is_array()) {
            exact = false;
            return out;
        }
        out.reserve(it->size());
        for (const Json& item : *it) {
            if (item.is_object())
                out.push_back(&item);
            else
                exact = false;
        }
        return out;
    }
    // Null for a missing member as well as for one of another type, so callers skip the branch
    // with a single test. The pointer belongs to the parsed document.
    const Json* Object(const Json& object, const char* key, bool required = false) {
        const auto it = object.find(key);
        if (it == object.end()) {
            exact = exact && !required;
            return nullptr;
        }
        if (!it->is_object()) {
            exact = false;
            return nullptr;
        }
        return &*it;
    }

    UIValues Values(const Json& object) {
        UIValues v(String(object, "key"), String(object, "value"));
        v.description = String(object, "description");
        return v;
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text with every \u escape of half a surrogate pair that has no other half replaced by
// \ufffd; nothing when it has none. Such an escape makes the whole text unreadable to the
// parser, and so every topic in it with the one word.
std::optional<std::string> WithoutLoneSurrogates(const std::string& text) {
    const auto escapeAt = [&text](size_t at, unsigned& value) {
        if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return false;
        value = 0;
        for (size_t k = at + 2; k < at + 6; ++k) {
            const int digit = HexDigit(text[k]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return true;
    };
    std::optional<std::string> out;
    size_t copied = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
            continue;
        }
        if (c != '\\') continue;
        unsigned value = 0, next = 0;
        if (!escapeAt(at, value)) {
            ++at;  // an escape of one character, judged by the parser
            continue;
        }
        if (value >= 0xD800 && value <= 0xDBFF && escapeAt(at + 6, next) && next >= 0xDC00 &&
            next <= 0xDFFF) {
            at += 11;  // a whole pair
            continue;
        }
        if (value >= 0xD800 && value <= 0xDFFF) {
            if (!out) out.emplace();
            out->append(text, copied, at - copied);
            out->append("\\ufffd");
            copied = at + 6;
        }
        at += 5;
    }
    if (out) out->append(text, copied, std::string::npos);
    return out;
}

// False when the text is not JSON (a UTF-8 BOM is accepted) or its root is not an object.
// `repaired` (optional) tells whether lone surrogate escapes had to be replaced to read it.
bool ParseRoot(const std::string& text, Json& root, bool* repaired = nullptr) {
    if (repaired) *repaired = false;
    root = Json::parse(text, nullptr, false);
    if (root.is_discarded() && text.find("\\u") != std::string::npos) {
        if (const std::optional<std::string> fixed = WithoutLoneSurrogates(text)) {
            root = Json::parse(*fixed, nullptr, false);
            if (repaired) *repaired = !root.is_discarded();
        }
    }
    return !root.is_discarded() && root.is_object();
}

// exactShape is never true without parsed, so a caller may accept a file on exactShape alone.
void Report(XMLFileSaver::ParseOutcome* outcome, bool parsed, bool exact) {
    if (!outcome) return;
    outcome->parsed = parsed;
    outcome->exactShape = parsed && exact;
}

std::string Dump(const OrderedJson& json, bool indented) {
    // Replace rather than throw on malformed UTF-8 typed in by a user.
    return json.dump(indented ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

// The members of `object` not named in `known`, as a compact object; "" when there are none.
std::string OtherKeys(const Json& object, std::initializer_list<std::string_view> known) {
    // An object with more members than `known` must hold an unknown key, so only smaller ones are
    // checked here. With five known keys, an object of six goes straight on to the collecting
    // loop. Returning early spares records without extra keys from building a document.
    if (object.size() <= known.size()) {
        bool onlyKnown = true;
        for (const auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end()) onlyKnown = false;
        if (onlyKnown) return {};
    }
    // Each value crosses from Json to OrderedJson as text. Json keeps its members sorted by key,
    // so the extra keys come out in that order and not in the order of the file.
    OrderedJson others = OrderedJson::object();
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            others[key] = OrderedJson::parse(value.dump());
    return others.empty() ? std::string() : Dump(others, false);
}

OrderedJson ValuesJson(const UIValues& v) {
    OrderedJson j = OrderedJson::object();
    j["key"] = v.key;
    j["value"] = v.value;
    j["description"] = v.description;
    return j;
}

// Writes topic files straight to text, in exactly the form nlohmann's dump gives the same
// document (4-space indent, or compact), without building the document first: a save of many
// topics spent most of its time building it.
class TopicWriter {
  public:
    explicit TopicWriter(bool indented) : indented_(indented) {}
    std::string& Text() { return out_; }

    // `"key": ` then the opening bracket; the first member of its object when `first`.
    void Open(const char* key, char bracket, bool first = true) {
        // The key belongs to the enclosing object, so it is written before the depth grows;
        // whatever follows the bracket is indented one level deeper.
        Key(key, first);
        out_ += bracket;
        ++depth_;
    }
    // An element of the array being written.
    void Item(bool& first, char bracket) {
        // The flag belongs to the caller, one for each array. It is cleared by the first element
        // and afterwards tells Close whether the array stayed empty.
        if (!first) out_ += ',';
        first = false;
        NewLine();
        out_ += bracket;
        ++depth_;
    }
    // Closes the innermost bracket; `empty` when nothing was written inside it.
    void Close(char bracket, bool empty = false) {
        // The depth drops before the line break, so the closing bracket lines up with the line
        // that opened it. An empty array gets no break and reads [], as in nlohmann's dump.
        --depth_;
        if (!empty) NewLine();
        out_ += bracket;
    }
    void Field(const char* key, const std::string& value, bool first = false) {
        Key(key, first);
        String(value);
    }
    // A string literal passed as the value would choose this overload, since a pointer converts to
    // bool before it converts to std::string; string values must be passed as std::string.
    void Field(const char* key, bool value, bool first = false) {
        Key(key, first);
        out_ += value ? "true" : "false";
    }
    // The members of a compact JSON object, appended to the object being written.
    void OtherKeys(const std::string& object) {
        if (object.empty()) return;
        // Text that does not parse to an object adds nothing, so the file being written stays well
        // formed.
        const OrderedJson others = OrderedJson::parse(object, nullptr, false);
        if (!others.is_object()) return;
        for (const auto& [key, value] : others.items()) {
            // Each key gets a leading comma, so the object must already have a member when
            // OtherKeys is called.
            Key(key, false);
            std::string text = Dump(value, indented_);
            if (indented_) {
                // Nested lines move in to this depth; strings in dumped JSON hold no raw newline.
                const std::string pad = "\n" + std::string(4 * depth_, ' ');
                // The search resumes behind the inserted pad, because the pad starts with a
                // newline itself and would be found again without end. A topic's extra keys sit at
                // depth 4, so their nested lines gain 16 spaces on top of their own indent.
                for (size_t at = text.find('\n'); at != std::string::npos;
                     at = text.find('\n', at + pad.size()))
                    text.replace(at, 1, pad);
            }
            out_ += text;
        }
    }

  private:
    void NewLine() {
        if (!indented_) return;
        out_ += '\n';
        out_.append(4 * depth_, ' ');
    }
    void Key(std::string_view key, bool first) {
        if (!first) out_ += ',';
        NewLine();
        String(key);
        out_ += indented_ ? ": " : ":";
    }
    // Plain ASCII is copied as it is; anything else is escaped by nlohmann, malformed UTF-8
    // replaced as the document form did.
    void String(std::string_view text) {
        bool plain = true;
        for (const char c : text) {
            const auto u = static_cast<unsigned char>(c);
            // Control characters, quotes, backslashes and every byte from 0x7F up leave the short
            // path. The unsigned value puts the bytes of a UTF-8 sequence above 0x7E, whether or
            // not char is signed.
            if (u < 0x20 || u > 0x7E || c == '"' || c == '\\') {
                plain = false;
                break;
            }
        }
        if (plain) {
            out_ += '"';
            out_ += text;
            out_ += '"';
        } else {
            out_ += Dump(OrderedJson(std::string(text)), false);
        }
    }

    bool indented_;
    // Starts at 1 because TopicFileText writes the root brace itself, without Open; the root's
    // members are therefore indented by 4 spaces.
    int depth_ = 1;
    std::string out_;
};

// Builds one topic with its words and records any wrong type in the caller's Reader.
// ParseTopicFile and SlicedParse both build topics here, which keeps their results the same.
CategoryPtr TopicOf(Reader& r, const Json& t) {
    auto category = std::make_shared<Category>();
    category->categoryName = r.String(t, "categoryName");
    category->categoryLanguage = r.String(t, "categoryLanguage");
    category->description = r.String(t, "description");
    category->isEditable = r.Bool(t, "isEditable");
    // This list, and the one for words below, must name each key that is read here and written by
    // TopicFileText. A key left out would land in otherKeys too and be saved twice in the same
    // object.
    category->otherKeys = OtherKeys(
        t, {"categoryName", "categoryLanguage", "description", "isEditable", "listOfWords"});
    for (const Json* w : r.Objects(t, "listOfWords")) {
        auto word = std::make_shared<Word>();
        word->name = r.String(*w, "name");
        word->category = r.String(*w, "category");
        word->categoryLanguage = r.String(*w, "categoryLanguage");
        word->isSelected = r.Bool(*w, "isSelected");
        word->isEditable = r.Bool(*w, "isEditable");
        word->otherKeys =
            OtherKeys(*w, {"name", "category", "categoryLanguage", "isSelected", "isEditable"});
        category->listOfWords.push_back(std::move(word));
    }
    return category;
}

// The members around the topic list of a parsed root; the container, when it is one.
const Json* RootOf(Reader& r, const Json& root, Data& data) {
    data.otherKeys = OtherKeys(root, {"allCategoriesWithWords"});
    const Json* categories = r.Object(root, "allCategoriesWithWords", true);
    if (categories)
        data.allCategoriesWithWords.otherKeys = OtherKeys(*categories, {"listOfCategories"});
    return categories;
}

// The same topics and words as new objects.
Data FreshCopy(const Data& data) {
    Data copy;
    copy.otherKeys = data.otherKeys;
    copy.allCategoriesWithWords.otherKeys = data.allCategoriesWithWords.otherKeys;
    for (const CategoryPtr& topic : data.allCategoriesWithWords.listOfCategories) {
        if (!topic) continue;
        auto t = std::make_shared<Category>(*topic);
        for (WordPtr& word : t->listOfWords) {
            if (!word) continue;
            auto w = std::make_shared<Word>();
            *w = *word;  // assignment takes the tick too, unlike the copy for a turn
            word = std::move(w);
        }
        copy.allCategoriesWithWords.listOfCategories.push_back(std::move(t));
    }
    return copy;
}

platform::IDataFolder* Folder() { return platform::Services::Get().dataFolder; }

// An absent service gives nullopt, which callers handle just like a resource without text.
std::optional<std::string> ReadResource(const std::string& path) {
    const platform::IResources* resources = platform::Services::Get().resources;
    if (!resources) return std::nullopt;
    return resources->ReadText(path);
}

}  // namespace

std::string XMLFileSaver::UserFolder() {
    return Relative(ALLCONSTANTS::USER_ADDED_FILE_PATH_ADDRESS);
}

std::string XMLFileSaver::LanguageCategoryPath(const std::string& fileName) {
    return UserFolder() + ALLCONSTANTS::CATEGORYSLUG + "/" + fileName + ".json";
}

std::string XMLFileSaver::UserFilePath(const std::string& fileName) {
    return UserFolder() + "/" + fileName + ".json";
}

// A failure is only logged: the load or save that called this goes on and meets the problem at its
// own read or write.
void XMLFileSaver::CreateDirectoryIfNotExists() {
    platform::IDataFolder* folder = Folder();
    if (!folder) return;
    for (const std::string& dir : {UserFolder(), DefaultFolder()}) {
        if (!folder->DirectoryExists(dir) && !folder->CreateDirectory(dir))
            platform::Log("could not create the data folder " + dir);
    }
}

bool XMLFileSaver::UserAddedFileExists(const std::string& fileName) {
    const platform::IDataFolder* folder = Folder();
    return folder && folder->FileExists(UserFilePath(fileName));
}

std::optional<std::string> XMLFileSaver::ReadUserAddedText(const std::string& fileName) {
    const platform::IDataFolder* folder = Folder();
    if (!folder) return std::nullopt;
    return folder->ReadText(UserFilePath(fileName));
}

platform::WriteFailure XMLFileSaver::LastWriteFailure() {
    const platform::IDataFolder* folder = Folder();
    return folder ? folder->LastWriteFailure() : platform::WriteFailure::OTHER;
}

std::optional<std::string> XMLFileSaver::ReadShippedText(const std::string& fileName) {
    return ReadResource(DefaultFolder() + "/" + fileName);
}

Data XMLFileSaver::LoadFileDefault(const std::string& fileName, SlicedParse* ahead) {
    CreateDirectoryIfNotExists();
    const std::string path = DefaultFolder() + "/" + fileName;
    const std::optional<std::string> text = ReadShippedText(fileName);
    if (!text) {
        platform::Log("shipped topics " + path + " are missing; playing without them");
        return Data();
    }
    // Shipped topics never change while the game runs: the same text is parsed once and every
    // later load gets fresh copies of what it gave.
    struct Parsed {
        std::string text;
        Data data;
    };
    Parsed& last = platform::Context::Require(typeid(Parsed)).Value<Parsed>();
    if (last.text == *text && !last.text.empty()) return FreshCopy(last.data);
    ParseOutcome outcome;
    Data data =
        ahead && ahead->IsOf(*text) ? ahead->Take(&outcome) : ParseTopicFile(*text, &outcome);
    if (!outcome.parsed)
        platform::Log("shipped topics " + path + " are not a topic file; playing without them");
    else if (!outcome.exactShape)
        platform::Log("shipped topics " + path +
                      " are not quite in the expected shape; defaults used");
    last.text = *text;
    last.data = FreshCopy(data);
    return data;
}

Data XMLFileSaver::LoadUserAddedFile(const std::string& fileName, bool* keptAside,
                                     SlicedParse* ahead, bool writeRecovered) {
    if (keptAside) *keptAside = false;
    CreateDirectoryIfNotExists();
    platform::IDataFolder* folder = Folder();
    const std::string path = UserFilePath(fileName);
    if (!folder || !folder->FileExists(path)) return Data();
    const std::optional<std::string> text = folder->ReadText(path);
    ParseOutcome outcome;
    Data data;
    if (text)
        data =
            ahead && ahead->IsOf(*text) ? ahead->Take(&outcome) : ParseTopicFile(*text, &outcome);
    if (outcome.exactShape) return data;
    // One wrongly typed field must not cost every topic: every topic and word that still has a
    // name is loaded.
    auto& topics = data.allCategoriesWithWords.listOfCategories;
    std::erase_if(topics, [](const CategoryPtr& c) { return !c || c->categoryName.empty(); });
    for (const CategoryPtr& c : topics)
        std::erase_if(c->listOfWords, [](const WordPtr& w) { return !w || w->name.empty(); });
    const bool recovered = outcome.parsed && !topics.empty();
    // What was recovered replaces the damaged file, so that the next start shows the same
    // topics; a copy of the original goes aside first, and each step is a whole file, so a kill
    // at any point leaves either the damaged original (recovered again) or the recovered one.
    std::string aside;
    if (recovered && writeRecovered) aside = CopyAside(*folder, path, *text);
    const bool copied = !aside.empty();
    if (!copied) aside = folder->MoveAside(path);
    if (aside.empty()) {
        UnsafeToOverwrite().insert(path);
        platform::Log("user topics " + path +
                      " are unreadable and could not be moved aside; they will not be overwritten");
        return Data();
    }
    if (keptAside) *keptAside = true;
    if (!outcome.parsed) {
        platform::Log("user topics " + path + " are unreadable; kept as " + aside +
                      ", starting with no user topics");
        return Data();
    }
    platform::Log("user topics " + path + " are damaged; kept as " + aside + ", " +
                  std::to_string(topics.size()) + " topics read from them");
    if (recovered && writeRecovered && !folder->WriteText(path, TopicFileText(data, true)))
        platform::Log("could not write the recovered topics back to " + path);
    return data;
}

std::string XMLFileSaver::CopyAside(platform::IDataFolder& folder, const std::string& path,
                                    const std::string& text) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".unreadable-" + std::to_string(n);
        if (folder.FileExists(aside) || folder.DirectoryExists(aside)) continue;
        return folder.WriteText(aside, text) ? aside : std::string();
    }
    return {};
}

bool XMLFileSaver::SaveUserAddedFile(const std::string& fileName, const Data& data) {
    CreateDirectoryIfNotExists();
    platform::IDataFolder* folder = Folder();
    const std::string path = UserFilePath(fileName);
    if (!folder) return false;
    if (UnsafeToOverwrite().contains(path)) {
        // A file that has gone in the meantime needs no move. The bar is lifted only once the path
        // is free; a failed move leaves it in place, and the next save tries again.
        if (folder->FileExists(path) && folder->MoveAside(path).empty()) {
            platform::Log("not saving " + path + ": the unreadable old file is still in the way");
            return false;
        }
        UnsafeToOverwrite().erase(path);
    }
    if (!folder->WriteText(path, TopicFileText(data, true))) {
        platform::Log("could not save " + path + "; the previous file is kept");
        return false;
    }
    return true;
}

UIKeysValue XMLFileSaver::LoadFileUI(const std::string& fileName, bool* ok) {
    CreateDirectoryIfNotExists();
    const std::string path = DefaultFolder() + "/" + fileName;
    const std::optional<std::string> text = ReadResource(path);
    ParseOutcome outcome;
    UIKeysValue result;
    if (text) result = ParseUIKeysValue(*text, &outcome);
    if (!text)
        platform::Log("interface texts " + path + " are missing");
    else if (!outcome.parsed)
        platform::Log("interface texts " + path + " are not a text file");
    else if (!outcome.exactShape)
        platform::Log("interface texts " + path +
                      " are not quite in the expected shape; defaults used");
    // Only `parsed` counts here, so a file with some defaulted entries still reports true.
    if (ok) *ok = outcome.parsed;
    return result;
}

MasterCategoryList XMLFileSaver::LoadLanguageCategory(const std::string& fileName, bool* ok) {
    // No separator is put before CATEGORYSLUG, so any that is needed has to come from the
    // constant.
    const std::string path = DefaultFolder() + ALLCONSTANTS::CATEGORYSLUG + "/" + fileName;
    const std::optional<std::string> text = ReadResource(path);
    ParseOutcome outcome;
    MasterCategoryList result;
    if (text) result = ParseMasterCategoryList(*text, &outcome);
    if (!text)
        platform::Log("translations " + path + " are missing; words stay untranslated");
    else if (!outcome.parsed)
        platform::Log("translations " + path +
                      " are not a translation file; words stay untranslated");
    else if (!outcome.exactShape)
        platform::Log("translations " + path +
                      " are not quite in the expected shape; defaults used");
    if (ok) *ok = outcome.parsed;
    return result;
}

bool XMLFileSaver::SaveUserAddedLanguageCategory(const std::string& fileName,
                                                 const MasterCategoryList& data) {
    platform::IDataFolder* folder = Folder();
    const std::string path = LanguageCategoryPath(fileName);
    if (!folder || !folder->WriteText(path, TranslationFileText(data, false))) {
        platform::Log("could not write " + path);
        return false;
    }
    return true;
}

bool XMLFileSaver::SaveUserAddedLanguageCategories(
    const std::vector<std::pair<std::string, const MasterCategoryList*>>& lists) {
    platform::IDataFolder* folder = Folder();
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [fileName, list] : lists)
        files.emplace_back(LanguageCategoryPath(fileName), TranslationFileText(*list, false));
    if (!folder || !folder->WriteTexts(files)) {
        platform::Log("could not write the translation lists; the previous ones are kept");
        return false;
    }
    return true;
}

std::string XMLFileSaver::TopicFileText(const Data& data, bool indented) {
    TopicWriter out(indented);
    size_t words = 0;
    for (const CategoryPtr& category : data.allCategoriesWithWords.listOfCategories)
        if (category) words += category->listOfWords.size();
    // Roughly the indented size, so the text is not copied as it grows.
    out.Text().reserve(128 + 256 * data.allCategoriesWithWords.listOfCategories.size() +
                       (indented ? 256 : 128) * words);
    out.Text() = "{";
    out.Open("allCategoriesWithWords", '{');
    out.Open("listOfCategories", '[');
    bool firstTopic = true;
    for (const CategoryPtr& category : data.allCategoriesWithWords.listOfCategories) {
        if (!category) continue;
        out.Item(firstTopic, '{');
        out.Field("categoryName", category->categoryName, true);
        out.Field("categoryLanguage", category->categoryLanguage);
        out.Field("description", category->description);
        out.Field("isEditable", category->isEditable);
        out.Open("listOfWords", '[', false);
        bool firstWord = true;
        for (const WordPtr& word : category->listOfWords) {
            if (!word) continue;
            out.Item(firstWord, '{');
            out.Field("name", word->name, true);
            out.Field("category", word->category);
            out.Field("categoryLanguage", word->categoryLanguage);
            out.Field("isSelected", word->isSelected);
            out.Field("isEditable", word->isEditable);
            out.OtherKeys(word->otherKeys);
            out.Close('}');
        }
        out.Close(']', firstWord);
        out.OtherKeys(category->otherKeys);
        out.Close('}');
    }
    out.Close(']', firstTopic);
    out.OtherKeys(data.allCategoriesWithWords.otherKeys);
    out.Close('}');
    out.OtherKeys(data.otherKeys);
    out.Close('}');
    return std::move(out.Text());
}

std::string XMLFileSaver::TranslationFileText(const MasterCategoryList& data, bool indented) {
    // Explicit array() and object() make empty containers come out as [] and {}. A
    // default-constructed value would be written as null, which Reader counts as a wrong type.
    OrderedJson topics = OrderedJson::array();
    for (const Keyvaluecategorylist& topic : data.categoryInfo) {
        OrderedJson values = OrderedJson::array();
        for (const UIValues& v : topic.languageValues) values.push_back(ValuesJson(v));
        OrderedJson t = OrderedJson::object();
        t["category"] = ValuesJson(topic.category);
        t["languageValues"] = std::move(values);
        topics.push_back(std::move(t));
    }
    OrderedJson root = OrderedJson::object();
    root["categoryInfo"] = std::move(topics);
    return Dump(root, indented);
}

Data XMLFileSaver::ParseTopicFile(const std::string& text, ParseOutcome* outcome) {
    Json root;
    Data data;
    bool repaired = false;
    if (!ParseRoot(text, root, &repaired)) {
        Report(outcome, false, false);
        return data;
    }
    Reader r;
    r.exact = !repaired;
    if (const Json* categories = RootOf(r, root, data)) {
        for (const Json* t : r.Objects(*categories, "listOfCategories", true))
            data.allCategoriesWithWords.listOfCategories.push_back(TopicOf(r, *t));
    }
    Report(outcome, true, r.exact);
    return data;
}

// --- a topic file parsed a slice at a time ---
//
// The text is first scanned for the brackets of the topic list; each topic is then parsed on
// its own, and the rest of the file with the list left empty, so that together they hold
// exactly what the whole text holds. Anything that would make the cut unsure (a second list,
// escapes in the keys around it, brackets that do not close) parses the whole text instead.

namespace {
const std::string kContainerKey = "allCategoriesWithWords";
const std::string kListKey = "listOfCategories";
const std::string kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

bool XMLFileSaver::SlicedParse::InLeadingMark(size_t at) const {
    return at < kByteOrderMark.size() &&
           text_.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
}

// size_ and hash_ are computed from text_ after the move, so text_ must be declared before them.
// They are kept because Step drops the text at the end and IsOf must still be able to answer.
XMLFileSaver::SlicedParse::SlicedParse(std::string text)
    : text_(std::move(text)), size_(text_.size()), hash_(std::hash<std::string_view>{}(text_)) {}

// False once Take has run, so topics that were already handed out are not asked for a second time.
bool XMLFileSaver::SlicedParse::IsOf(const std::string& text) const {
    return !taken_ && text.size() == size_ && std::hash<std::string_view>{}(text) == hash_;
}

// Does roughly `bytes` worth of parsing and returns true when the topics are ready. The budget is
// checked between topics and not inside one: with 100 bytes left, a topic of 5000 is still parsed
// whole. GiveUp ignores the budget and parses the full text within the same call.
bool XMLFileSaver::SlicedParse::Step(size_t bytes) {
    if (phase_ == Phase::SCAN) {
        // Scanning a byte costs a small part of parsing it.
        constexpr size_t kScanned = 8;
        const size_t start = at_;
        // Take passes SIZE_MAX, which would wrap in the multiplication. Step(1000) may scan 8000
        // bytes; if the text ends after 2400, that counts as 300 and leaves 700 for topics.
        Scan(bytes > SIZE_MAX / kScanned ? SIZE_MAX : bytes * kScanned);
        const size_t used = (at_ - start) / kScanned;
        bytes = used >= bytes ? 0 : bytes - used;
    }
    while (phase_ == Phase::TOPICS && bytes > 0) {
        // The end is noticed only with budget left, so a Step that is used up exactly on the last
        // topic returns false and the next one finishes.
        if (nextItem_ == items_.size()) {
            Report(&outcome_, true, exact_);
            phase_ = Phase::DONE;
            break;
        }
        const auto [begin, end] = items_[nextItem_++];
        bytes = end - begin >= bytes ? 0 : bytes - (end - begin);
        const Json t =
            Json::parse(text_.begin() + static_cast<std::ptrdiff_t>(begin),
                        text_.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        // A trailing comma in the list, for example, leaves an empty last slice, which is not
        // valid JSON. The whole parse then decides, and its result replaces the topics gathered so
        // far.
        if (t.is_discarded()) {
            GiveUp();
            break;
        }
        if (!t.is_object()) {
            exact_ = false;  // skipped, as the whole parse skips it
            continue;
        }
        Reader r;
        data_.allCategoriesWithWords.listOfCategories.push_back(TopicOf(r, t));
        exact_ = exact_ && r.exact;
    }
    // The text has to stay until this point, because GiveUp may need all of it.
    if (phase_ == Phase::DONE) {
        text_ = std::string();  // the topics are what is kept
        items_ = {};
    }
    return phase_ == Phase::DONE;
}

void XMLFileSaver::SlicedParse::Scan(size_t bytes) {
    const size_t end = at_ + std::min(text_.size() - at_, std::max<size_t>(bytes, 1));
    for (; at_ < end; ++at_) {
        const char c = text_[at_];
        // The parser stops at a NUL as at the end of its input and skips a byte-order mark at
        // the start of its input: a piece would take either where the whole text does not.
        if (c == '\0' ||
            (!inString_ && static_cast<unsigned char>(c) >= 0x80 && !InLeadingMark(at_))) {
            GiveUp();
            return;
        }
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
                keyHasEscape_ = true;
            } else if (c == '"') {
                inString_ = false;
                if (depth_ <= 2) {
                    lastKey_.assign(text_, stringStart_, at_ - stringStart_);
                    if (keyHasEscape_) lastKey_ = "\\";  // matches neither key
                }
            }
            continue;
        }
        switch (c) {
            case '"':
                inString_ = true;
                keyHasEscape_ = false;
                stringStart_ = at_ + 1;
                break;
            case ':':
                if (depth_ <= 2) {
                    if (lastKey_ == "\\") {  // an escaped key might spell either name
                        GiveUp();
                        return;
                    }
                    key_ = lastKey_;
                }
                break;
            case '{':
            case '[':
                if (depth_ == 1 && key_ == kContainerKey) {
                    ++containers_;
                    inContainer_ = c == '{';
                } else if (depth_ == 2 && inContainer_ && key_ == kListKey) {
                    ++lists_;
                    if (c == '[') {
                        inList_ = true;
                        listOpen_ = at_;
                        itemBegin_ = at_ + 1;
                    }
                }
                key_.clear();
                ++depth_;
                break;
            case '}':
            case ']':
                --depth_;
                if (depth_ == 2 && inList_) {
                    inList_ = false;
                    listClose_ = at_;
                    items_.emplace_back(itemBegin_, at_);
                } else if (depth_ == 1) {
                    inContainer_ = false;
                }
                if (depth_ < 0) {
                    GiveUp();
                    return;
                }
                break;
            case ',':
                if (depth_ == 3 && inList_) {
                    items_.emplace_back(itemBegin_, at_);
                    itemBegin_ = at_ + 1;
                }
                break;
            default:
                break;
        }
    }
    if (at_ == text_.size()) StartTopics();
}

void XMLFileSaver::SlicedParse::StartTopics() {
    if (inString_ || depth_ != 0 || containers_ != 1 || lists_ != 1 ||
        listClose_ == std::string::npos) {
        GiveUp();
        return;
    }
    // An empty list is one item of nothing but blanks.
    if (items_.size() == 1 &&
        text_.find_first_not_of(" \t\r\n", items_[0].first) >= items_[0].second)
        items_.clear();
    std::string rest = text_.substr(0, listOpen_ + 1);
    rest.append(text_, listClose_, std::string::npos);
    Json root;
    if (!ParseRoot(rest, root)) {
        GiveUp();
        return;
    }
    Reader r;
    const Json* container = RootOf(r, root, data_);
    const Json* list = nullptr;
    if (container)
        if (const auto it = container->find(kListKey); it != container->end()) list = &*it;
    if (!list || !list->is_array() || !list->empty()) {
        GiveUp();
        return;
    }
    exact_ = r.exact;
    phase_ = Phase::TOPICS;
}

// Replaces data_ and outcome_ with those of a whole parse, so nothing from a partial run remains.
// It needs the full text_ and must run before Step clears it.
void XMLFileSaver::SlicedParse::GiveUp() {
    data_ = ParseTopicFile(text_, &outcome_);
    phase_ = Phase::DONE;
}

// Finishes whatever is left in one go and hands the topics out. This works once: the data is moved
// away, and IsOf then answers false so that LoadUserAddedFile parses for itself.
Data XMLFileSaver::SlicedParse::Take(ParseOutcome* outcome) {
    while (!Done()) Step(SIZE_MAX);
    if (outcome) *outcome = outcome_;
    taken_ = true;
    return std::move(data_);
}

UIKeysValue XMLFileSaver::ParseUIKeysValue(const std::string& text, ParseOutcome* outcome) {
    Json root;
    UIKeysValue result;
    bool repaired = false;
    if (!ParseRoot(text, root, &repaired)) {
        Report(outcome, false, false);
        return result;
    }
    Reader r;
    r.exact = !repaired;
    for (const Json* v : r.Objects(root, "languageValues", true))
        result.languageValues.push_back(r.Values(*v));
    Report(outcome, true, r.exact);
    return result;
}

MasterCategoryList XMLFileSaver::ParseMasterCategoryList(const std::string& text,
                                                         ParseOutcome* outcome) {
    Json root;
    MasterCategoryList result;
    bool repaired = false;
    if (!ParseRoot(text, root, &repaired)) {
        Report(outcome, false, false);
        return result;
    }
    Reader r;
    r.exact = !repaired;
    for (const Json* t : r.Objects(root, "categoryInfo", true)) {
        Keyvaluecategorylist topic;
        if (const Json* c = r.Object(*t, "category")) topic.category = r.Values(*c);
        for (const Json* v : r.Objects(*t, "languageValues"))
            topic.languageValues.push_back(r.Values(*v));
        result.categoryInfo.push_back(std::move(topic));
    }
    Report(outcome, true, r.exact);
    return result;
}

// The local struct gives the set a type of its own to be found by in the context. The reference
// leads to the stored set, so paths added by a failed load are still there when a save asks.
std::set<std::string>& XMLFileSaver::UnsafeToOverwrite() {
    struct Unsafe {
        std::set<std::string> paths;
    };
    return platform::Context::Require(typeid(Unsafe)).Value<Unsafe>().paths;
}

}  // namespace game
