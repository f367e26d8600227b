/*
 * Holds made pictures in one process-wide list ordered from oldest to newest: Put appends at the
 * end and drops from the front, Find searches by path.
 */
#include "platform/ui/MadePictures.h"

#include <algorithm>
#include <utility>

namespace platform::MadePictures {

namespace {
std::vector<std::pair<std::string, MadePicture>>& Kept() {
    static std::vector<std::pair<std::string, MadePicture>> kept;
    return kept;
}
}  // namespace

void Put(const std::string& path, MadePicture picture) {
    auto& kept = Kept();
    // Erasing the old entry first makes a replaced picture the newest again.
    kept.erase(
        std::remove_if(kept.begin(), kept.end(), [&](const auto& p) { return p.first == path; }),
        kept.end());
    kept.emplace_back(path, std::move(picture));
    if (kept.size() > kKept) kept.erase(kept.begin());
}

// The pointer reaches into the list, so it holds only until the next Put.
const MadePicture* Find(const std::string& path) {
    for (const auto& [p, picture] : Kept())
        if (p == path) return &picture;
    return nullptr;
}

}  // namespace platform::MadePictures
