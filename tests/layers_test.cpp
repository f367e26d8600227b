#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each part of src/ and the parts it may include directly (besides itself); what those may
// include is allowed too. Lowest first: the platform, the game's data, its subsystems (ordered:
// a subsystem talks to a higher one only through an interface or event of its own), the scene,
// then the modes and main. The libraries in CMakeLists.txt follow the same order.
const std::map<std::string, std::vector<std::string>> kMayInclude = {
    {"platform/Context", {}},
    {"platform/text", {}},
    {"platform/share", {}},
    {"platform/host", {"platform/Context"}},
    {"platform/ui", {"platform/host", "platform/text"}},
    {"platform/device", {"platform/ui"}},
    {"platform/storage", {"platform/device"}},
    {"platform/audio", {"platform/storage"}},
    {"platform/services",
     {"platform/audio", "platform/storage", "platform/device", "platform/ui", "platform/share"}},
    {"platform/sdl", {"platform/services"}},
    {"preferences", {"platform/services"}},
    {"content", {"preferences"}},
    {"localisation", {"content"}},
    {"presentation", {"localisation"}},
    {"ads", {"presentation"}},
    {"session", {"ads"}},
    {"preparation", {"session"}},
    {"settings", {"session"}},
    {"editor", {"preparation"}},
    {"app", {"editor", "settings"}},
    {"modes", {"app", "platform/sdl"}},
    {"main", {"modes"}},
};

// The part a path under src/ belongs to.
std::string PartOf(const std::string& path) {
    if (path == "main.cpp") return "main";
    const std::string first = path.substr(0, path.find('/'));
    if (first != "platform") return first;
    const std::string rest = path.substr(first.size() + 1);
    if (rest.find('/') != std::string::npos) return "platform/" + rest.substr(0, rest.find('/'));
    if (rest.rfind("Context.", 0) == 0) return "platform/Context";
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

TEST(Layers, EveryIncludeOfTheSourcesPointsDownTheTable) {
    const fs::path src = fs::path(CHARADES_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    const std::regex quoted(R"(^\s*#\s*include\s+\"([^\"]+)\")");
    const std::regex sdl(R"(^\s*#\s*include\s+<SDL)");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        const std::string path = fs::relative(entry.path(), src).generic_string();
        const std::string part = PartOf(path);
        ASSERT_TRUE(kMayInclude.contains(part)) << path << ": " << part << " is not in the table";
        const std::set<std::string> allowed = Allowed(part);
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (std::regex_search(line, sdl)) {
                EXPECT_TRUE(part == "platform/sdl" || part == "main" || part == "modes")
                    << path << ":" << number << ": only the backend includes SDL";
            }
            if (!std::regex_search(line, m, quoted)) continue;
            const std::string target = PartOf(m[1].str());
            EXPECT_TRUE(allowed.contains(target))
                << path << ":" << number << ": " << part << " may not include " << m[1].str();
        }
    }
    EXPECT_GT(files, 100);
}

// The table itself must run one way, or the check above would allow a cycle.
TEST(Layers, TheTableHasNoCycle) {
    for (const auto& [part, below] : kMayInclude)
        for (const std::string& b : below)
            EXPECT_FALSE(Allowed(b).contains(part)) << part << " and " << b << " include each other";
}

}  // namespace
