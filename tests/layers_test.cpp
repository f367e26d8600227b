#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each part of src/ and the parts it uses directly; what those may include may be included too.
// Only what a part needs is listed, so parts that need nothing of each other (the ads and the
// presentation, the settings and the topic screens, the editor and the settings) see nothing of
// each other. Lowest first: the platform, the game's data, the subsystems (a subsystem talks to
// a higher one only through an interface or event of its own), the scene, the modes and main.
// Each part's library in CMakeLists.txt links the libraries of its parts here, no more.
const std::map<std::string, std::vector<std::string>> kMayInclude = {
    {"platform/Context", {}},
    {"platform/text", {}},
    {"platform/share", {}},
    {"platform/host", {}},
    {"platform/audio", {}},
    {"platform/ui", {"platform/Context", "platform/host", "platform/text"}},
    {"platform/device", {"platform/ui"}},
    {"platform/storage", {"platform/device"}},
    {"platform/services", {"platform/audio", "platform/storage"}},
    {"platform/sdl", {"platform/services", "platform/text"}},
    {"preferences", {"platform/services"}},
    {"content", {"platform/services", "platform/share"}},
    {"localisation", {"content", "preferences", "platform/text"}},
    {"presentation", {"localisation"}},
    {"ads", {"platform/storage"}},
    {"ads/testnetworks", {"ads"}},
    {"session", {"ads", "presentation"}},
    {"preparation", {"session"}},
    {"settings", {"session"}},
    {"editor", {"preparation", "platform/share"}},
    {"app", {"editor", "settings", "ads/testnetworks"}},
    {"modes", {"app", "platform/sdl"}},
    {"main", {"modes"}},
};

// The library each part is built into (the executable for the modes and main).
std::string LibraryOf(const std::string& part) {
    static const std::map<std::string, std::string> own = {
        {"platform/sdl", "charades_sdl"},
        {"preferences", "charades_data"},
        {"content", "charades_data"},
        {"localisation", "charades_data"},
        {"ads/testnetworks", "charades_test_networks"},
        {"app", "charades_scene"},
        {"modes", "charades"},
        {"main", "charades"},
    };
    if (const auto it = own.find(part); it != own.end()) return it->second;
    if (part.rfind("platform/", 0) == 0) return "charades_platform";
    return "charades_" + part;
}

// The part a path under src/ belongs to.
std::string PartOf(const std::string& path) {
    if (path == "main.cpp") return "main";
    if (path.rfind("ads/testnetworks/", 0) == 0) return "ads/testnetworks";
    const std::string first = path.substr(0, path.find('/'));
    if (first != "platform") return first;
    const std::string rest = path.substr(first.size() + 1);
    if (rest.find('/') != std::string::npos) return "platform/" + rest.substr(0, rest.find('/'));
    if (rest.rfind("Context.", 0) == 0 || rest.rfind("Current.", 0) == 0) return "platform/Context";
    return "platform/services";
}

std::set<std::string> Allowed(const std::string& part) {
    std::set<std::string> allowed{part};
    std::vector<std::string> todo{part};
    while (!todo.empty()) {
        const std::string next = todo.back();
        todo.pop_back();
        const auto it = kMayInclude.find(next);
        if (it == kMayInclude.end()) continue;
        for (const std::string& below : it->second)
            if (allowed.insert(below).second) todo.push_back(below);
    }
    return allowed;
}

struct Include {
    std::string from;  // path under src/, with its line number
    std::string part, target;
};

// Every quoted include of the sources, and each file that includes SDL.
struct Sources {
    std::vector<Include> includes;
    std::vector<std::string> sdlIncluders;  // as "part: path:line"
    int files = 0;
};

Sources ReadSources() {
    Sources out;
    const fs::path src = fs::path(CHARADES_SOURCE_DIR) / "src";
    const std::regex quoted(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    const std::regex sdl(R"(^\s*#\s*include\s+<SDL)");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++out.files;
        const std::string path = fs::relative(entry.path(), src).generic_string();
        const std::string part = PartOf(path);
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string where = path + ":" + std::to_string(number);
            std::smatch m;
            if (std::regex_search(line, sdl)) out.sdlIncluders.push_back(part + ": " + where);
            if (std::regex_search(line, m, quoted))
                out.includes.push_back({where + ": " + m[1].str(), part, PartOf(m[1].str())});
        }
    }
    return out;
}

TEST(Layers, EveryIncludeOfTheSourcesPointsDownTheTable) {
    const Sources sources = ReadSources();
    for (const Include& i : sources.includes) {
        ASSERT_TRUE(kMayInclude.contains(i.part))
            << i.from << ": " << i.part << " is not in the table";
        EXPECT_TRUE(Allowed(i.part).contains(i.target))
            << i.from << ": " << i.part << " may not include it";
    }
    for (const std::string& s : sources.sdlIncluders) {
        const std::string part = s.substr(0, s.find(':'));
        EXPECT_TRUE(part == "platform/sdl" || part == "main" || part == "modes")
            << s << ": only the backend includes SDL";
    }
    EXPECT_GT(sources.files, 100);
}

// A part the table lets another use is one it does use: the table is the graph of the code, not
// a ladder that lets everything above see everything below.
TEST(Layers, EveryUseTheTableAllowsIsMadeByAnInclude) {
    std::set<std::pair<std::string, std::string>> used;
    for (const Include& i : ReadSources().includes) used.insert({i.part, i.target});
    for (const auto& [part, uses] : kMayInclude)
        for (const std::string& u : uses)
            EXPECT_TRUE(used.contains({part, u})) << part << " includes nothing of " << u;
}

// The libraries link as the table allows: each links the libraries of the parts its own parts
// use, no more and no fewer (the link checks then refuse a call past them).
TEST(Layers, EachLibraryLinksTheLibrariesOfThePartsItUses) {
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& [part, uses] : kMayInclude) {
        const std::string library = LibraryOf(part);
        expected[library];
        for (const std::string& u : uses)
            if (LibraryOf(u) != library) expected[library].insert(LibraryOf(u));
    }
    std::ifstream in(CHARADES_LAYER_LINKS);
    ASSERT_TRUE(in) << CHARADES_LAYER_LINKS;
    std::map<std::string, std::set<std::string>> linked;
    std::string line;
    while (std::getline(in, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::set<std::string>& links = linked[line.substr(0, colon)];
        std::istringstream words(line.substr(colon + 1));
        for (std::string w; words >> w;)
            if (w.rfind("charades_", 0) == 0) links.insert(w);
    }
    EXPECT_EQ(linked, expected);
}

// The table itself must run one way, or the check above would allow a cycle.
TEST(Layers, TheTableHasNoCycle) {
    for (const auto& [part, below] : kMayInclude)
        for (const std::string& b : below)
            EXPECT_FALSE(Allowed(b).contains(part))
                << part << " and " << b << " include each other";
}

}  // namespace
