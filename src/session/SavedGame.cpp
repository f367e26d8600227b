/*
 * Keeps a game in progress as one JSON file and brings it back. ToText writes the score board and
 * the words already shown; FromText checks the text field by field and yields a state only when
 * all of it fits together; Apply copies such a state onto the board. Save, Load and Forget handle
 * the file and also update a flag in the current context, which lets Available answer without
 * touching the folder.
 */
#include "session/SavedGame.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Context.h"
#include "platform/device/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/JsonNumbers.h"
#include "session/ScoreBoardTwo.h"

namespace game {

namespace {

using nlohmann::json;

// Whether this game's data folder holds a game that can go on.
struct SavedGameKnown {
    bool available = false;
};

// With no current context nothing is recorded, and Available then answers false.
void SetAvailable(bool available) {
    if (platform::Context* context = platform::Context::Current())
        context->Value<SavedGameKnown>().available = available;
}

std::optional<GAMECYCLE> Cycle(const json& j) {
    // The range is checked before the cast, so a number outside 0 to 3 never becomes a GAMECYCLE.
    const std::optional<int> v = platform::IntIn(j, 0, 3);
    if (!v) return std::nullopt;
    return static_cast<GAMECYCLE>(*v);
}

// Bounds far above anything the set-up screens offer; beyond them the file is not one of ours.
constexpr int kMaxRounds = 100;
// Limits both the words-per-turn setting and the number of records read for one turn.
constexpr int kMaxWords = 1000;
constexpr int kMaxSeconds = 24 * 3600;
constexpr int kMaxScore = 1000;

// A turn's time as the reader accepts it, so that what is written can always be read back.
float TurnTime(float seconds) {
    // JSON has no form for infinity or NaN, so these become 0. Other times are clamped: -2 is
    // written as 0 and 90000 as 86400.
    if (!std::isfinite(seconds)) return 0;
    return std::clamp(seconds, 0.f, static_cast<float>(kMaxSeconds));
}

}  // namespace

std::string SavedGame::ToText(const ScoreBoardTwo& board,
                              const std::vector<std::string>& shownWords) {
    // The ordered variant writes the keys in the order they are set here.
    nlohmann::ordered_json j;
    j["version"] = VERSION;
    j["oneVsOne"] = board.IsGameOneVsOne();
    j["numberOfTeams"] = board.numberOfTeams;
    j["numberOfRounds"] = board.numberOfRounds;
    j["timerValueInSeconds"] = board.timerValueInSeconds;
    j["numberOfWordsPerSubRound"] = board.numberOfWordsPerSubRound;
    j["currentActiveRound"] = board.currentActiveRound;
    j["currentActiveSubRound"] = board.currentActiveSubRound;
    auto languages = nlohmann::ordered_json::array();
    for (Language language : board.languagePreferred) languages.push_back(LanguageName(language));
    j["languagePreferred"] = std::move(languages);
    auto rounds = nlohmann::ordered_json::array();
    for (const Round& r : board.rounds) {
        nlohmann::ordered_json round;
        round["status"] = static_cast<int>(r.isThisRoundCompleted);
        auto turns = nlohmann::ordered_json::array();
        for (const SubRound& s : r.subrounds) {
            nlohmann::ordered_json turn;
            turn["status"] = static_cast<int>(s.isThisSubRoundCompleted);
            turn["timeToComplete"] = TurnTime(s.timeToComplete);
            auto records = nlohmann::ordered_json::array();
            for (const WordRecords& w : s.TotalWordsShown)
                records.push_back({{"word", w.word},
                                   {"score", w.scoreAwarded},
                                   {"correct", w.isCorrectlyAnswered}});
            turn["records"] = std::move(records);
            turns.push_back(std::move(turn));
        }
        round["turns"] = std::move(turns);
        rounds.push_back(std::move(round));
    }
    j["rounds"] = std::move(rounds);
    j["shownWords"] = shownWords;
    // Words typed by players may hold anything; a broken sequence must not stop the save.
    return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<SavedGame::State> SavedGame::FromText(const std::string& text) {
    // With exceptions switched off, broken text gives a discarded value, which the next line turns
    // into an empty result.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto integer = [&](const char* key, int lo, int hi) -> std::optional<int> {
        auto it = j.find(key);
        if (it == j.end()) return std::nullopt;
        return platform::IntIn(*it, lo, hi);
    };
    // Lower and upper bound are the same, so a file with another version number is refused.
    const auto version = integer("version", VERSION, VERSION);
    const auto teams = integer("numberOfTeams", 2, 3);
    const auto roundCount = integer("numberOfRounds", 1, kMaxRounds);
    const auto seconds = integer("timerValueInSeconds", 1, kMaxSeconds);
    const auto words = integer("numberOfWordsPerSubRound", 1, kMaxWords);
    if (!version || !teams || !roundCount || !seconds || !words) return std::nullopt;
    // These bounds depend on the counts read above, so the counts have to be accepted first. Apply
    // indexes the rounds with both values without checking them again.
    const auto cursorRound = integer("currentActiveRound", 0, *roundCount - 1);
    const auto cursorSide = integer("currentActiveSubRound", 0, *teams - 1);
    if (!cursorRound || !cursorSide) return std::nullopt;
    if (!j.contains("oneVsOne") || !j["oneVsOne"].is_boolean()) return std::nullopt;

    State state;
    state.oneVsOne = j["oneVsOne"].get<bool>();
    // A one-vs-one game has exactly two sides.
    if (state.oneVsOne && *teams != 2) return std::nullopt;
    state.numberOfTeams = *teams;
    state.numberOfRounds = *roundCount;
    state.timerValueInSeconds = *seconds;
    state.numberOfWordsPerSubRound = *words;
    state.currentActiveRound = *cursorRound;
    state.currentActiveSubRound = *cursorSide;

    // A missing key yields null, which fails the array test like any wrong type. value() throws
    // when called on something that is not an object, hence the is_object tests before its uses.
    // Three names are required even in a game of two sides.
    const json& languages = j.value("languagePreferred", json());
    if (!languages.is_array() || languages.size() != 3) return std::nullopt;
    for (size_t i = 0; i < 3; ++i) {
        if (!languages[i].is_string()) return std::nullopt;
        const std::optional<Language> language = LanguageFromName(languages[i].get<std::string>());
        // A side outside the game may hold anything; it keeps the default.
        if (language)
            state.languagePreferred[i] = *language;
        else if (static_cast<int>(i) < *teams)
            return std::nullopt;
    }

    const json& rounds = j.value("rounds", json());
    if (!rounds.is_array() || static_cast<int>(rounds.size()) != *roundCount) return std::nullopt;
    // Turns are closed strictly in order: every turn before the cursor is finished, the cursor's
    // own and every later one is not. Anything else cannot be continued.
    const int cursor = *cursorRound * *teams + *cursorSide;
    int at = 0;
    for (const json& r : rounds) {
        if (!r.is_object()) return std::nullopt;
        const auto roundStatus = Cycle(r.value("status", json()));
        const json& turns = r.value("turns", json());
        if (!roundStatus || !turns.is_array() || static_cast<int>(turns.size()) != *teams)
            return std::nullopt;
        Round round(*teams);
        round.isThisRoundCompleted = *roundStatus;
        // The side starts again in each round while `at` runs on, which keeps it comparable with
        // the cursor.
        for (int side = 0; side < *teams; ++side, ++at) {
            const json& t = turns[side];
            if (!t.is_object()) return std::nullopt;
            const auto status = Cycle(t.value("status", json()));
            const auto time = platform::NumberIn(t.value("timeToComplete", json()), 0, kMaxSeconds);
            const json& records = t.value("records", json());
            if (!status || !time || !records.is_array()) return std::nullopt;
            // Comparing the two truth values refuses both mismatches: an unfinished turn before
            // the cursor and a finished one at or after it.
            if ((at < cursor) != (*status == GAMECYCLE::COMPLETED)) return std::nullopt;
            SubRound& turn = round.subrounds[side];
            turn.isThisSubRoundCompleted = *status;
            turn.timeToComplete = static_cast<float>(*time);
            if (static_cast<int>(records.size()) > kMaxWords) return std::nullopt;
            for (const json& w : records) {
                if (!w.is_object()) return std::nullopt;
                const auto score = platform::IntIn(w.value("score", json()), -kMaxScore, kMaxScore);
                if (!w.value("word", json()).is_string() || !score ||
                    !w.value("correct", json()).is_boolean())
                    return std::nullopt;
                // The checks above have shown that all three keys exist; reading a missing key of
                // a constant object with [] is undefined.
                turn.TotalWordsShown.push_back(
                    {w["word"].get<std::string>(), *score, w["correct"].get<bool>()});
            }
        }
        state.rounds.push_back(std::move(round));
    }

    const json& shown = j.value("shownWords", json());
    if (!shown.is_array()) return std::nullopt;
    for (const json& w : shown) {
        if (!w.is_string()) return std::nullopt;
        state.shownWords.push_back(w.get<std::string>());
    }
    return state;
}

// Expects a state accepted by FromText, since the cursor is used as an index here. The state is
// copied and stays usable, for instance for its list of shown words.
void SavedGame::Apply(const State& state, ScoreBoardTwo& board) {
    board.IsGameOneVsOne(state.oneVsOne);
    board.gameInProgress = true;
    board.numberOfTeams = state.numberOfTeams;
    board.numberOfRounds = state.numberOfRounds;
    board.timerValueInSeconds = state.timerValueInSeconds;
    board.numberOfWordsPerSubRound = state.numberOfWordsPerSubRound;
    board.currentActiveRound = state.currentActiveRound;
    board.currentActiveSubRound = state.currentActiveSubRound;
    board.rounds = state.rounds;
    board.languagePreferred = state.languagePreferred;
    // The interrupted turn is played again from its start, so answers and time saved for it are
    // dropped; otherwise they would count on top of the new ones.
    SubRound& turn = board.rounds[board.currentActiveRound].subrounds[board.currentActiveSubRound];
    turn.TotalWordsShown.clear();
    turn.timeToComplete = 0;
    turn.isThisSubRoundCompleted = GAMECYCLE::NOTSTARTED;
    // A round interrupted in its first turn is announced again.
    if (board.currentActiveSubRound == 0)
        board.rounds[board.currentActiveRound].isThisRoundCompleted = GAMECYCLE::NOTSTARTED;
}

bool SavedGame::Available() {
    platform::Context* context = platform::Context::Current();
    return context && context->Value<SavedGameKnown>().available;
}

bool SavedGame::Save(platform::IDataFolder* folder, const ScoreBoardTwo& board,
                     const std::vector<std::string>& shownWords) {
    if (!folder) return false;
    const bool ok = folder->WriteText(FILE_NAME, ToText(board, shownWords));
    if (!ok) platform::Log("saved game: could not write " + FILE_NAME);
    // A failed write leaves the previous save whole, which can still be continued.
    SetAvailable(ok || folder->FileExists(FILE_NAME));
    return ok;
}

void SavedGame::Forget(platform::IDataFolder* folder) {
    // Lowered first, so the game stops being on offer even without a folder or when the deletion
    // fails.
    SetAvailable(false);
    if (!folder || !folder->FileExists(FILE_NAME)) return;
    if (!folder->RemoveFile(FILE_NAME)) platform::Log("saved game: could not delete " + FILE_NAME);
}

std::optional<SavedGame::State> SavedGame::Load(platform::IDataFolder* folder) {
    // Each early return below leaves the flag down; it is raised again only for a state that
    // passed all checks.
    SetAvailable(false);
    if (!folder || !folder->FileExists(FILE_NAME)) return std::nullopt;
    const auto text = folder->ReadText(FILE_NAME);
    auto state = text ? FromText(*text) : std::nullopt;
    // Reached when the file cannot be read as well as when its content is refused. Moving it aside
    // keeps the content, while the next load no longer finds it under this name.
    if (!state) {
        const std::string aside = folder->MoveAside(FILE_NAME);
        platform::Log("saved game: " + FILE_NAME + " cannot be continued, moved to " + aside);
        return std::nullopt;
    }
    SetAvailable(true);
    return state;
}

}  // namespace game
