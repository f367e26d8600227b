/*
 * Saves the player's topics to a file, and adds topics from such a file or from a link, for use
 * from the command line. Both directions load the default topics and then the user's own into a
 * fresh DataManager. An import parses its whole source first and touches the data only if nothing
 * was refused.
 */
#include "app/TopicTransfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "editor/TopicImport.h"

namespace game {

namespace {

constexpr int kFailed = 1;

// Outside the data folder, but just as whole: a temporary beside it, flushed, then renamed.
bool WriteWhole(const std::string& file, const std::string& text) {
    // The temporary shares the target's folder because a rename replaces a file in one step only
    // within one file system. mkstemp overwrites the six X characters with a unique ending.
    std::string temp = file + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        // One write may take fewer bytes than asked: if 4096 of 10000 go out, the next round
        // starts at byte 4096 with 5904 left.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename, so that the final name does not come to stand for contents not
    // yet on disk.
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) {
        // On failure the temporary is removed, and the file that was there before stays as it was.
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

const char* Reason(TopicLink::Refusal why) {
    switch (why) {
        case TopicLink::Refusal::TOO_LONG:
            return "it is too large";
        case TopicLink::Refusal::NEWER_VERSION:
            return "it was made by a newer version of the game";
        case TopicLink::Refusal::TOO_MANY_WORDS:
            return "it holds too many words";
        default:
            return "it is damaged or not a topic of this game";
    }
}

}  // namespace

int RunExport(const std::string& file) {
    DataManager data;
    data.LoadDefaultFile();
    data.LoadUserAddedFile();
    if (!WriteWhole(file, TopicBackup::Text(data.loadedUserAddedData))) {
        std::fprintf(stderr, "charades: could not write %s\n", file.c_str());
        return kFailed;
    }
    std::printf("Saved %zu topics to %s\n",
                data.loadedUserAddedData.allCategoriesWithWords.listOfCategories.size(),
                file.c_str());
    return 0;
}

int RunImport(const std::string& source) {
    std::vector<SharedTopic> topics;
    TopicLink::Refusal why = TopicLink::Refusal::NONE;
    std::error_code ec;
    const bool isFile = std::filesystem::is_regular_file(source, ec);
    if (isFile) {
        // Checked before reading, so that an oversized file is never pulled into memory. If the
        // size cannot be found, file_size returns the largest possible value and the file is
        // refused here too.
        if (std::filesystem::file_size(source, ec) > TopicBackup::kMaxFileBytes) {
            std::fprintf(stderr, "charades: %s cannot be read: it is too large\n", source.c_str());
            return kFailed;
        }
        std::ifstream in(source, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (auto parsed = TopicBackup::Parse(text.str(), &why)) topics = std::move(*parsed);
    } else if (auto topic = TopicLink::Decode(source, &why)) {
        topics.push_back(std::move(*topic));
    }
    if (why != TopicLink::Refusal::NONE) {
        std::fprintf(stderr, "charades: %s cannot be read: %s; nothing was changed\n",
                     isFile ? source.c_str() : "the link", Reason(why));
        return kFailed;
    }
    DataManager data;
    data.LoadDefaultFile();
    data.LoadUserAddedFile();
    int failed = 0;
    for (const SharedTopic& topic : topics) {
        const editor::ImportPlan plan = editor::PlanImport(topic, data);
        // A plan with nothing to add is passed over silently and does not count as a failure.
        if (plan.Empty()) continue;
        const editor::ImportResult r = editor::ApplyImport(
            plan, isFile ? editor::ImportChoice::ADD_TO_EXISTING : editor::ImportChoice::KEEP_BOTH,
            data);
        // One failed save does not stop the rest: with three topics and one failure, the other two
        // are still tried and the exit status is 1.
        if (!r.saved) {
            ++failed;
            std::fprintf(stderr, "charades: could not save the topic %s\n",
                         plan.topic.name.c_str());
            continue;
        }
        std::printf("Added %zu words to the topic %s\n", r.wordsAdded, r.topicName.c_str());
    }
    return failed ? kFailed : 0;
}

}  // namespace game
