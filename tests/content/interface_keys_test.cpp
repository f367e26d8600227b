// Every interface text the code looks up must be in all three interface files, or the player
// sees "NoValue". The keys are found in src/ the way tools/ui_texts.py --scan finds them (keep
// the two in step), plus the keys the screens compose from numbers, a few the code keeps in
// variables, and the instructions of the shipped topics. The shipped words must all translate.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentTestEnv.h"
#include "localisation/FarsiFormat.h"
#include "platform/text/Shaper.h"
#include "presentation/ExitPopupPanel.h"
#include "presentation/QuitPopUpManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kLanguages[] = {"English", "Farsi", "Finglish"};

fs::path GameDefault() {
    return fs::path(testenv::AssetsRoot()) / "XMLSerialization" / "gamedefault";
}
fs::path InterfaceFile(const std::string& language) { return GameDefault() / (language + ".json"); }
fs::path WordListFile(const std::string& language) {
    return GameDefault() / "categories" / ("wordlist-" + language + ".json");
}

json ParseFile(const fs::path& path) {
    json parsed = json::parse(testenv::ReadFile(path), nullptr, false);
    if (parsed.is_discarded()) ADD_FAILURE() << path << " is not valid JSON";
    return parsed;
}

size_t CountPlaceholders(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2))
        ++count;
    return count;
}

// ---- source scan ----
//
// A key reaches a lookup as a string literal, through a helper that hands one of its
// parameters on to a lookup (found by following the calls), or through a variable or constant
// initialised with literals. Keys glued together with "+" are composed and generated below.

// Comments may quote lookups that the code no longer makes; strings are kept whole.
std::string StripComments(const std::string& code) {
    std::string out;
    for (size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < code.size() && code[j] != c && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
            out.append(code, i, j + 1 - i);
            i = j + 1;
        } else if (code.compare(i, 2, "//") == 0) {
            while (i < code.size() && code[i] != '\n') ++i;
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            i = end == std::string::npos ? code.size() : end + 2;
            out.push_back(' ');
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Index of the closing quote of the literal that opens at i.
size_t SkipLiteral(const std::string& code, size_t i) {
    size_t j = i + 1;
    while (j < code.size() && code[j] != code[i]) j += code[j] == '\\' ? 2 : 1;
    return j;
}

// The top-level arguments of the call whose "(" is at openParen; *close gets its ")".
std::vector<std::string> CallArguments(const std::string& code, size_t openParen, size_t* close) {
    std::vector<std::string> args;
    int depth = 0;
    size_t start = openParen + 1;
    *close = code.size();
    for (size_t i = openParen; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            i = SkipLiteral(code, i);
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                args.push_back(code.substr(start, i - start));
                *close = i;
                break;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    return args;
}

size_t BlockEnd(const std::string& code, size_t openBrace) {
    int depth = 0;
    for (size_t i = openBrace; i < code.size(); ++i) {
        if (code[i] == '"' || code[i] == '\'') {
            i = SkipLiteral(code, i);
        } else if (code[i] == '{') {
            ++depth;
        } else if (code[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return code.size();
}

std::string Unescape(const std::string& literal) {
    std::string out;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const char e = literal[++i];
            const size_t digits = e == 'u' ? 4 : e == 'U' ? 8 : 0;
            if (digits && i + digits < literal.size()) {
                // A universal character name, as in "what\u2019s".
                const char32_t cp =
                    static_cast<char32_t>(std::stoul(literal.substr(i + 1, digits), nullptr, 16));
                out += platform::Utf32ToUtf8(std::u32string(1, cp));
                i += digits;
            } else {
                out.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
            }
        } else {
            out.push_back(literal[i]);
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

const std::regex kString(R"re("((?:[^"\\\n]|\\.)*)")re");
const std::regex kCall(R"(\b(?:AddBehaviour\s*<\s*([A-Za-z_]\w*)\s*>|([A-Za-z_]\w*))\s*\()");
const std::regex kKeyField(R"((?:->|\.)\s*key\s*=(?!=)\s*([^;]*);)");
const std::regex kParam(
    R"(\s*(?:const\s+)?[A-Za-z_][\w:]*(?:\s*<[^()]*>)?(?:\s+const)?[\s&*]+([A-Za-z_]\w*)\s*(?:=([\s\S]*))?)");
const std::regex kDefinitionTail(
    R"(\s*(?:(?:const|override|noexcept|final)\b\s*)*(?:->\s*[\w:<>&*\s]+?)?\s*(\{|:(?!:)))");
const std::regex kReference(
    R"((?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)(\s*\[[^\]]*\])?(\s*(?:\.|->)\s*[A-Za-z_]\w*)?)");
const std::regex kMove(R"(std::move\s*\(([\s\S]*)\))");
const std::regex kConstantName("[A-Z][A-Z0-9_]*");

// The string literals in text, adjacent ones ("a" "b") joined as the compiler joins them.
std::vector<std::string> Literals(const std::string& text) {
    std::vector<std::string> found;
    size_t lastEnd = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kString);
         it != std::sregex_iterator(); ++it) {
        const size_t at = static_cast<size_t>(it->position(0));
        std::string piece = Unescape((*it)[1].str());
        if (!found.empty() && Trim(text.substr(lastEnd, at - lastEnd)).empty())
            found.back() += piece;
        else
            found.push_back(std::move(piece));
        lastEnd = at + static_cast<size_t>(it->length(0));
    }
    return found;
}

std::string Unwrap(const std::string& argument) {
    const std::string a = Trim(argument);
    std::smatch m;
    return std::regex_match(a, m, kMove) ? Trim(m[1].str()) : a;
}

struct Call {
    std::string callee;
    size_t at;
    std::vector<std::string> args;
};

struct Function {
    std::string name;
    std::vector<std::string> params;
    std::vector<std::string> defaults;  // "" where a parameter has none
    size_t start, end;                  // from the parameter list's ")" to the end of the body
};

struct Source {
    std::string name, code;
    std::vector<Call> calls;  // calls, not declarations
    std::vector<Function> functions;

    Source(std::string sourceName, const std::string& text)
        : name(std::move(sourceName)), code(StripComments(text)) {
        static const std::set<std::string> kNotFunctions = {
            "if",     "for",      "while",   "switch",        "return", "catch",
            "sizeof", "decltype", "alignof", "static_assert", "defined"};
        for (auto it = std::sregex_iterator(code.begin(), code.end(), kCall);
             it != std::sregex_iterator(); ++it) {
            const std::string callee = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
            if (kNotFunctions.count(callee)) continue;
            const size_t at = static_cast<size_t>(it->position(0));
            size_t close = 0;
            const std::vector<std::string> args =
                CallArguments(code, at + static_cast<size_t>(it->length(0)) - 1, &close);
            std::vector<std::string> params, defaults;
            bool declaration = true;
            for (const std::string& a : args) {
                if (Trim(a).empty()) continue;
                std::smatch m;
                if (!std::regex_match(a, m, kParam)) {
                    declaration = false;
                    break;
                }
                params.push_back(m[1].str());
                defaults.push_back(m[2].str());
            }
            std::smatch tail;
            const bool hasTail =
                close < code.size() &&
                std::regex_search(code.cbegin() + static_cast<long>(close) + 1, code.cend(), tail,
                                  kDefinitionTail, std::regex_constants::match_continuous);
            // Foo() is a call unless a body follows.
            if (!declaration || (params.empty() && (!hasTail || tail[1].str() != "{"))) {
                calls.push_back({callee, at, args});
                continue;
            }
            if (!hasTail) continue;
            const size_t tailAt = close + 1 + static_cast<size_t>(tail.position(1));
            const size_t brace = tail[1].str() == "{" ? tailAt : code.find('{', tailAt + 1);
            if (brace != std::string::npos)
                functions.push_back({callee, params, defaults, close, BlockEnd(code, brace)});
        }
    }

    // The parameters and text of the innermost function around `at`, or the whole file.
    std::pair<std::vector<std::string>, std::string> Enclosing(size_t at) const {
        const Function* best = nullptr;
        for (const Function& f : functions)
            if (f.start <= at && at < f.end && (!best || f.end - f.start < best->end - best->start))
                best = &f;
        if (!best) return {{}, code};
        return {best->params, code.substr(best->start, best->end - best->start)};
    }
};

using KeyArgs = std::map<std::string, std::set<size_t>>;

// Adds every helper that hands one of its parameters on to a key position, until none is new.
KeyArgs InferKeyArgs(const std::vector<Source>& sources) {
    // The key (and key1) of the lookups, the caption helpers' key, a language-following label's.
    KeyArgs keyArgs = {{"GetAppropriateText", {0, 2}},
                       {"GetAppropriateTextWithoutArabicFix", {0}},
                       {"Caption", {2}},
                       {"CaptionButton", {2}},
                       {"ChangeLanguageComponent", {0}}};
    for (bool changed = true; changed;) {
        changed = false;
        for (const Source& src : sources)
            for (const Function& f : src.functions) {
                std::vector<std::string> handed;
                for (const Call& c : src.calls) {
                    if (c.at < f.start || c.at >= f.end) continue;
                    const auto positions = keyArgs.find(c.callee);
                    if (positions == keyArgs.end()) continue;
                    for (size_t i : positions->second)
                        if (i < c.args.size()) handed.push_back(Unwrap(c.args[i]));
                }
                const std::string body = src.code.substr(f.start, f.end - f.start);
                for (auto it = std::sregex_iterator(body.begin(), body.end(), kKeyField);
                     it != std::sregex_iterator(); ++it)
                    handed.push_back(Unwrap((*it)[1].str()));
                for (const std::string& a : handed)
                    for (size_t p = 0; p < f.params.size(); ++p)
                        if (f.params[p] == a && keyArgs[f.name].insert(p).second) changed = true;
            }
    }
    return keyArgs;
}

bool Balanced(const std::string& expression) {
    int depth = 0;
    for (char c : std::regex_replace(expression, kString, "\"\"")) {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (depth < 0) return false;
    }
    return depth == 0;
}

std::vector<std::string> InitialiserLiterals(const std::string& ident, const std::string& text) {
    const std::regex pattern("\\b" + ident +
                             R"(\s*(?:\[[^\]]*\])?\s*(?:=(?!=)|(?=\{))\s*([^;]*);)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        const std::string expression = (*it)[1].str();
        if (expression.find('+') != std::string::npos || !Balanced(expression)) continue;
        for (std::string& key : Literals(expression)) found.push_back(std::move(key));
    }
    return found;
}

// The keys an argument at a key position can carry.
std::vector<std::string> Resolve(const std::string& argument, const Source& src, size_t at,
                                 const std::vector<Source>& sources, int depth = 0) {
    const std::string a = Unwrap(argument);
    if (a.find('+') != std::string::npos) return {};
    std::vector<std::string> literals = Literals(a);
    if (!literals.empty()) return literals;
    std::smatch m;
    if (depth > 3 || !std::regex_match(a, m, kReference)) return {};
    const std::string ident = m[1].str();
    const bool member = m[3].matched;
    const auto [params, region] = src.Enclosing(at);
    for (const std::string& p : params)
        if (p == ident) return {};  // the callers' keys, found through the helper
    std::smatch loop;
    const std::regex forEach(R"(\bfor\s*\([^;()]*?\b)" + ident +
                             R"(\s*:(?!:)\s*([^;()]*(?:\(\))?)\))");
    if (std::regex_search(region, loop, forEach))
        return Resolve(loop[1].str(), src, at, sources, depth + 1);
    if (member) return {};
    std::vector<std::string> scopes = {region, src.code};
    if (std::regex_match(ident, kConstantName)) {
        // A constant of another class: every class's constant of that name.
        std::string all;
        for (const Source& s : sources) all += s.code + "\n";
        scopes.push_back(std::move(all));
    }
    for (const std::string& text : scopes) {
        std::vector<std::string> found = InitialiserLiterals(ident, text);
        if (!found.empty()) return found;
    }
    return {};
}

// Key to where it comes from, for the failure message.
using Needed = std::map<std::string, std::string>;

void ScanSources(const std::vector<Source>& sources, Needed& needed) {
    const KeyArgs keyArgs = InferKeyArgs(sources);
    for (const Source& src : sources) {
        // A helper called without its key uses the default; an empty one means "set later".
        for (const Function& f : src.functions) {
            const auto positions = keyArgs.find(f.name);
            if (positions == keyArgs.end()) continue;
            for (size_t i : positions->second)
                if (i < f.defaults.size())
                    for (const std::string& key : Resolve(f.defaults[i], src, f.start, sources))
                        if (!key.empty()) needed.try_emplace(key, src.name);
        }
        for (const Call& c : src.calls) {
            const auto positions = keyArgs.find(c.callee);
            if (positions == keyArgs.end()) continue;
            for (size_t i : positions->second)
                if (i < c.args.size())
                    for (const std::string& key : Resolve(c.args[i], src, c.at, sources))
                        needed.try_emplace(key, src.name);
        }
        for (auto it = std::sregex_iterator(src.code.begin(), src.code.end(), kKeyField);
             it != std::sregex_iterator(); ++it)
            for (const std::string& key :
                 Resolve((*it)[1].str(), src, static_cast<size_t>(it->position(0)), sources))
                needed.try_emplace(key, src.name);
    }
}

std::set<std::string> ScanSnippet(const std::string& code) {
    Needed needed;
    ScanSources({Source("snippet.cpp", code)}, needed);
    std::set<std::string> keys;
    for (const auto& entry : needed) keys.insert(entry.first);
    return keys;
}

void ScanTree(const fs::path& src, Needed& needed) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
            paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<Source> sources;
    for (const fs::path& path : paths)
        sources.emplace_back(fs::relative(path, src.parent_path()).string(),
                             testenv::ReadFile(path));
    ScanSources(sources, needed);
}

// ---- keys the code needs ----

// The topic screen heading names the side after the acting one as the chooser, wrapping from
// the last side to side 1; two-player games have two sides, team games two or three. The
// too-few-words message carries the words-per-turn count, which the slider keeps within 20.
void AddComposedKeys(Needed& needed) {
    const std::pair<std::string, std::vector<int>> sides[] = {{"Player", {2}}, {"Team", {2, 3}}};
    for (const auto& [side, counts] : sides)
        for (int t : counts)
            for (int current = 1; current <= t; ++current) {
                const int next = current % t + 1;
                needed.try_emplace(side + " " + std::to_string(next) + ": Choose a Topic for " +
                                       side + " " + std::to_string(current),
                                   "topic screen heading");
            }
    for (int n = 1; n <= 20; ++n)
        for (const char* topics : {"topic", "topics"})
            needed.try_emplace("Please add at least " + std::to_string(n) +
                                   " words in the selected " + topics + " to play game!",
                               "too few words message");
}

// Keys the code keeps in variables or constants, which the scan cannot see.
void AddKeysInVariables(Needed& needed) {
    const std::pair<std::string, const char*> keys[] = {
        {QuitPopUpManager::ARE_YOU_SURE, "QuitPopUpManager::ARE_YOU_SURE"},
        {ExitPopupPanel::ARE_YOU_SURE, "ExitPopupPanel::ARE_YOU_SURE"},
        {"Quit Game", "quit confirmation heading"},
        {"Exit Game", "exit confirmation heading"},
        {"Player {} turn", "turn announcement"},
        {"Team {} turn", "turn announcement"},
        {"English", "language name"},
        {"Farsi", "language name"},
        {"Finglish", "language name"},
    };
    for (const auto& [key, where] : keys) needed.try_emplace(key, where);
}

// The turn announcement shows the first chosen topic's instruction through the lookup.
void AddShippedDescriptions(Needed& needed) {
    const fs::path path = GameDefault() / "AllCategories.json";
    if (!fs::is_regular_file(path)) {
        ADD_FAILURE() << path << " is missing";
        return;
    }
    const json all = ParseFile(path);
    for (const json& topic :
         all.value("/allCategoriesWithWords/listOfCategories"_json_pointer, json::array()))
        needed.try_emplace(topic.value("description", ""),
                           "description of shipped topic " + topic.value("categoryName", ""));
}

bool AnyInterfaceFileExists() {
    for (const char* language : kLanguages)
        if (fs::is_regular_file(InterfaceFile(language))) return true;
    return false;
}

// Key to value, in file order; repeated keys are reported.
std::map<std::string, std::string> ReadInterfaceFile(const std::string& language) {
    std::map<std::string, std::string> table;
    const fs::path path = InterfaceFile(language);
    if (!fs::is_regular_file(path)) {
        ADD_FAILURE() << path << " is missing";
        return table;
    }
    const json file = ParseFile(path);
    if (!file.is_object() || !file.contains("languageValues") ||
        !file["languageValues"].is_array()) {
        ADD_FAILURE() << path << " has no \"languageValues\" array";
        return table;
    }
    for (const json& entry : file["languageValues"]) {
        const std::string key = entry.value("key", "");
        if (!table.emplace(key, entry.value("value", "")).second)
            ADD_FAILURE() << language << ": key \"" << key << "\" is repeated";
    }
    return table;
}

TEST(InterfaceKeysTest, ScanFindsTheKeysOfEveryKindOfLookup) {
    const struct {
        const char* what;
        const char* code;
        std::set<std::string> keys;
    } cases[] = {
        {"literals of the lookups; comments and glued keys do not count",
         R"(// GetAppropriateText("In A Comment")
            /* theme::Caption(panel, "Name", "Also Commented", 60); */
            label->text = texts->GetAppropriateText("Round", round);
            text = ins->GetAppropriateText(oneVsOne ? "Player" : "Team", i + 1, "Suffix");
            raw = ins->GetAppropriateTextWithoutArabicFix("Player {} turn");
            heading = ins->GetAppropriateText("Team " + std::to_string(next) + ": Choose");)",
         {"Round", "Player", "Team", "Suffix", "Player {} turn"}},
        {"third argument of the caption helpers",
         R"(auto* title = theme::Caption(*card->Find("Card, inner"), "Title", "Results", 80);
            auto* ok = theme::CaptionButton(*card, "OkButton", "Say \"OK\"", theme::kAccent);
            MyCaption(a, b, "Not A Caption");)",
         {"Results", "Say \"OK\""}},
        {"escapes in literals, and literals the compiler joins",
         R"(text = ins->GetAppropriateText("Without speaking, describe what\u2019s taking place!");
            ShowAlert(box, "Could Not Save",
                      "Your change could not be saved. Please try "
                      "again.");
            void ShowAlert(AlertBoxManager* box, const std::string& titleKey,
                           const std::string& messageKey) {
                box->ShowAlert(UiText(titleKey), UiText(messageKey));
            }
            std::string UiText(const std::string& key) { return ins->GetAppropriateText(key); })",
         {"Without speaking, describe what\u2019s taking place!", "Could Not Save",
          "Your change could not be saved. Please try again."}},
        {"keys given to language-following labels",
         R"(comp->key = "Settings";
            component.key = "Sound";
            if (view.key == "Compared Only") {})",
         {"Settings", "Sound"}},
        {"helpers that hand a parameter on, with their defaults",
         R"(platform::Button* Big(platform::Element& p, const std::string& name,
                                  const std::string& key, int size) {
                return theme::CaptionButton(p, name, key, kAccent, size);
            }
            platform::Button* NextButton(platform::Element& panel, const std::string& key = "Next") {
                return Big(panel, "NextButton", key, 76);
            }
            void Build() { Big(panel, "PlayButton", "Play", 80); NextButton(panel); })",
         {"Play", "Next"}},
        {"a label component made through AddBehaviour",
         R"(class Sized : public ChangeLanguageComponent {
            public:
                Sized(std::string k, int size) : ChangeLanguageComponent(std::move(k)), size(size) {}
            };
            void Build() { label->AddBehaviour<Sized>("Loading", 40); })",
         {"Loading"}},
        {"variables and constants initialised with literals",
         R"(struct QuitDialog { static inline const std::string ARE_YOU_SURE = "Quit now?"; };
            void Message(platform::Label* label, const std::string& key) {
                label->text = ins->GetAppropriateText(key);
            }
            void QuitDialog::onShow() { Message(label, QuitDialog::ARE_YOU_SURE); }
            void TurnManager::onShow() {
                const std::string key = oneVsOne ? "Player {} turn" : "Team {} turn";
                raw = texts->GetAppropriateTextWithoutArabicFix(key);
                const std::string heading = "Team " + std::to_string(n);
                other = texts->GetAppropriateText(heading);
            })",
         {"Quit now?", "Player {} turn", "Team {} turn"}},
        {"loops over tables of keys",
         R"(const std::array<std::string, 2> kLanguages{"English", "Farsi"};
            void Icons() {
                for (const std::string& lang : kLanguages) theme::Caption(row, "Name", lang, 40);
                const struct { const char* key; float x; } columns[] = {{"Correct", 20}, {"Time", 650}};
                for (const auto& c : columns) theme::Caption(header, c.key, c.key, 40);
            })",
         {"English", "Farsi", "Correct", "Time"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScanSnippet(c.code), c.keys) << c.what;
}

TEST(InterfaceKeysTest, EveryKeyTheCodeLooksUpIsInEveryInterfaceFile) {
    ASSERT_TRUE(AnyInterfaceFileExists()) << "no interface text files in " << GameDefault();
    const fs::path src = fs::path(CHARADES_SOURCE_ASSETS).parent_path() / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;

    Needed needed;
    ScanTree(src, needed);
    // A scan that finds nothing means the patterns or the path are broken, not that all is well.
    ASSERT_FALSE(needed.empty()) << "no lookups found under " << src;
    AddComposedKeys(needed);
    AddKeysInVariables(needed);
    AddShippedDescriptions(needed);

    for (const char* language : kLanguages) {
        const auto table = ReadInterfaceFile(language);
        std::ostringstream missing;
        int count = 0;
        for (const auto& [key, where] : needed)
            if (!table.count(key)) {
                missing << "\n  \"" << key << "\"  (" << where << ")";
                ++count;
            }
        EXPECT_EQ(count, 0) << language << ".json lacks " << count << " keys:" << missing.str();
    }
}

TEST(InterfaceKeysTest, InterfaceFilesAgreeWithEachOther) {
    ASSERT_TRUE(AnyInterfaceFileExists()) << "no interface text files in " << GameDefault();
    const auto english = ReadInterfaceFile("English");
    for (const auto& [key, value] : english)
        EXPECT_EQ(value, key) << "English text of a key must be the key itself";

    for (const char* language : kLanguages) {
        const auto table = ReadInterfaceFile(language);
        for (const auto& [key, value] : table) {
            EXPECT_FALSE(value.empty()) << language << ": empty text for \"" << key << "\"";
            // The placeholder is filled in later; a text without it would drop the number.
            EXPECT_EQ(CountPlaceholders(value), CountPlaceholders(key))
                << language << ": \"" << key << "\" -> \"" << value << "\"";
            EXPECT_TRUE(english.count(key))
                << language << " has a key English lacks: \"" << key << "\"";
        }
        for (const auto& entry : english)
            EXPECT_TRUE(table.count(entry.first))
                << language << " lacks the English key \"" << entry.first << "\"";
    }
}

// The Farsi turn title is the shaped text with its last three characters cut off and the number
// put in front; the cut must take exactly the placeholder and its space, never a letter.
TEST(InterfaceKeysTest, FarsiTurnTitleCutsOnlyThePlaceholder) {
    ASSERT_TRUE(fs::is_regular_file(InterfaceFile("Farsi"))) << "no Farsi interface file";
    const auto farsi = ReadInterfaceFile("Farsi");
    for (const char* key : {"Player {} turn", "Team {} turn"}) {
        SCOPED_TRACE(key);
        const auto it = farsi.find(key);
        ASSERT_NE(it, farsi.end());
        std::u32string shaped = platform::Utf8ToUtf32(FarsiFormat::ShapeForDisplay(it->second));
        ASSERT_GE(shaped.size(), 3u);
        shaped.resize(shaped.size() - 3);

        std::string words = it->second;
        words.erase(words.find("{}"), 2);
        while (!words.empty() && words.front() == ' ') words.erase(0, 1);
        while (!words.empty() && words.back() == ' ') words.pop_back();
        EXPECT_EQ(platform::Utf32ToUtf8(shaped), FarsiFormat::ShapeForDisplay(words))
            << "stored text: \"" << it->second << "\"";
    }
}

TEST(InterfaceKeysTest, EveryShippedTopicAndWordHasATranslation) {
    const fs::path allPath = GameDefault() / "AllCategories.json";
    ASSERT_TRUE(fs::is_regular_file(allPath)) << "no shipped topics in " << GameDefault();
    const json all = ParseFile(allPath);
    const json topics =
        all.value("/allCategoriesWithWords/listOfCategories"_json_pointer, json::array());
    ASSERT_FALSE(topics.empty()) << allPath << " holds no topics";

    for (const char* language : kLanguages) {
        const fs::path path = WordListFile(language);
        if (!fs::is_regular_file(path)) {
            ADD_FAILURE() << path << " is missing";
            continue;
        }
        // Topic key to (topic text, word key to word text); the first entry of a key counts.
        std::map<std::string, std::pair<std::string, std::map<std::string, std::string>>> tables;
        for (const json& info : ParseFile(path).value("categoryInfo", json::array())) {
            const json category = info.value("category", json::object());
            auto& table = tables[category.value("key", "")];
            table.first = category.value("value", "");
            for (const json& v : info.value("languageValues", json::array()))
                table.second.try_emplace(v.value("key", ""), v.value("value", ""));
        }

        std::ostringstream missing;
        int count = 0;
        for (const json& topic : topics) {
            const std::string name = topic.value("categoryName", "");
            const auto table = tables.find(name);
            if (table == tables.end() || table->second.first.empty()) {
                missing << "\n  topic \"" << name << "\"";
                ++count;
                continue;
            }
            for (const json& word : topic.value("listOfWords", json::array())) {
                const std::string w = word.value("name", "");
                const auto text = table->second.second.find(w);
                if (text == table->second.second.end() || text->second.empty()) {
                    missing << "\n  word \"" << w << "\" of \"" << name << "\"";
                    ++count;
                }
            }
        }
        EXPECT_EQ(count, 0) << "wordlist-" << language << ".json lacks " << count
                            << " translations:" << missing.str();
    }
}

}  // namespace
}  // namespace game
