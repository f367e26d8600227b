/*
 * Announces the coming turn, then counts down from three and opens the play screen. onShow fills
 * in the turn number and the topic's instruction; an accepted tap reaches MouseClick, which hands
 * the chosen topics and words to the play screen and starts the countdown routine.
 * countdownStarted_, counter and continueCounter carry the countdown from one step to the next.
 * Leaving the screen clears continueCounter and cancels the scheduled work, so an abandoned
 * countdown does not open the turn.
 */
#include "session/TurnManager.h"

#include <utility>

#include "localisation/CaptionSize.h"
#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/text/Shaper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "presentation/Audio.h"
#include "presentation/ButtonSizeHandler.h"
#include "presentation/Required.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"

namespace game {

namespace {

// Farsi wrap widths of the shipped instructions, by their English wording.
const std::pair<const char*, int> kInstructionWraps[] = {
    {"Try to act out the sayings without speaking!", 15},
    {"Do your best impression without using any of the words showing on the screen.To make it "
     "more fun, try humming!",
     25},
    {"Try to act out the words without speaking!", 10},
    {"Act out these common places without speaking!", 12},
    {"Act out the new generations sayings without speaking!", 12},
    {"Act out these sports without speaking!", 12},
    {"Act out some of these common tech words without speaking!", 12},
    {"Without speaking, describe what\u2019s taking place!", 12},
    {"Act out some common professions without speaking!", 12},
    {"Get ready to test your silent acting abilities with the next set of words!", 12},
    {"Act out the words you see on the screen!", 12},
    // The later topics' lines are as long as the ones above; wrapped at 20 they outran the
    // label, which broke them again into orphans.
    {"Act out these celebrations and traditions without speaking!", 12},
    {"Act out these heroes and tales without speaking!", 12},
    {"Act out these shows and cartoon characters without speaking!", 12},
    {"Act out these instruments and musical moments without speaking!", 12},
    {"Act out these things you find and do at home without speaking!", 12},
    {"Show these feelings with your face and body, without speaking!", 12},
    {"Act out these games and toys without speaking!", 12},
    {"Act out these ways to travel and moments of a trip without speaking!", 12},
    {"Easy words for little actors: act them out without speaking!", 12},
    {"Act out these sights of nature and kinds of weather without speaking!", 12},
    {"Act out these cities and sights of Iran without speaking!", 13},
    {"Act out these Iranian series, films and characters without speaking!", 12},
    {"Act out these Iranian heroes and stars without speaking!", 12},
    {"Act out these poets, famous lines and classic tales without speaking!", 12},
    {"Act out these school days and exam nights without speaking!", 12},
    {"Act out these relatives and family moments without speaking!", 12},
    {"Act out these clothes and accessories without speaking!", 12},
    {"Act out these football moments and fan rituals without speaking!", 12},
};

// A player's topic is announced by a sentence naming it, wrapped like the shipped lines.
constexpr int kNamedInstructionWrap = 12;

// The instruction naming the topic, in display form. In Farsi the name is put in before
// shaping, so it takes its place in the sentence's reading order.
std::string NamedInstruction(const UILocalizationManager& texts, const std::string& name,
                             bool farsi) {
    const std::string raw =
        texts.GetAppropriateTextWithoutArabicFix("Act out the words of {} without speaking!");
    // A byte position, which is enough here: the braces are ASCII, so cutting at them cannot split
    // a UTF-8 character, and `at + 2` resumes just behind them.
    const size_t at = raw.find("{}");
    // Without a translation, or with one that has no place for the name, the topic's name stands
    // alone as the instruction.
    if (raw == UILocalizationManager::NO_VALUE || at == std::string::npos)
        return FarsiFormat::TypedForDisplay(name);
    if (farsi) return FarsiFormat::ShapeForDisplay(raw.substr(0, at) + name + raw.substr(at + 2));
    // A left-to-right sentence: only a Persian name needs its display order.
    return raw.substr(0, at) + FarsiFormat::TypedForDisplay(name) + raw.substr(at + 2);
}

}  // namespace

// Matches the whole English description exactly, so a reworded line must be changed in the table
// too or it falls back to 20. "Act out these sports without speaking!" gives 12.
int TurnManager::InstructionWrapLength(const std::string& description) {
    for (const auto& [text, k] : kInstructionWraps)
        if (description == text) return k;
    return 20;
}

void TurnManager::onShow() {
    // Restarts the hold that StartTapped checks, so a tap arriving before it is over is ignored.
    hold_.Start();
    const bool farsi = preferences_.IsFarsi();
    ApplyCaptionSize(instanceTurnNumberTop, {80, 110});
    // This and the next two steps undo what MouseClick left behind: the digit goes, the
    // instruction returns and the start button works again.
    Required(instanceContinueTimerText, "TurnManager::instanceContinueTimerText")->SetActive(false);
    if (instanceTurnNumberMiddle) instanceTurnNumberMiddle->SetActive(true);
    Required(instanceStartButton, "TurnManager::instanceStartButton")->interactable = true;

    const ScoreBoardTwo& board = board_;
    // The cursor counts from 0 and players from 1, so cursor 1 is announced as 2.
    const int n = board.currentActiveSubRound + 1;
    const UiKey key = board.IsGameOneVsOne() ? UiKey("Player {} turn") : UiKey("Team {} turn");
    const UILocalizationManager* texts = &*UILocalizationManager::ins;

    auto& top = *Required(instanceTurnNumberTop, "TurnManager::instanceTurnNumberTop");
    const std::string raw = texts->GetAppropriateTextWithoutArabicFix(key);
    if (!farsi) {
        top.text = Converter::GetFormattedString(
            Converter::AppendVariables(raw, {texts->GetAppropriateNumber(n)}));
    } else {
        // The cut is made on code points, not bytes, so it cannot split a character. The last
        // three go and the number is put in front instead: ten code points keep seven, and a text
        // shorter than three becomes empty.
        std::u32string shaped = platform::Utf8ToUtf32(FarsiFormat::ShapeForDisplay(raw));
        shaped.resize(shaped.size() >= 3 ? shaped.size() - 3 : 0);
        top.text = texts->GetAppropriateNumber(n) + " " + platform::Utf32ToUtf8(shaped);
    }

    auto& middle = *Required(instanceTurnNumberMiddle, "TurnManager::instanceTurnNumberMiddle");
    CategoryPtr topic;
    // Only the first chosen topic supplies the instruction, even when several are chosen.
    if (instanceCategoryManager && !instanceCategoryManager->ChosenTopics().empty())
        topic = instanceCategoryManager->ChosenTopics().front();
    std::string d;
    if (topic) d = topic->description;
    // NO_VALUE marks that no instruction was found. It stays for an empty description and comes
    // back from a lookup without a text, so both cases reach the sentence naming the topic.
    std::string instruction = UILocalizationManager::NO_VALUE;
    if (!d.empty()) instruction = texts->GetAppropriateText(UiKey::AtRunTime(d));
    if (instruction == UILocalizationManager::NO_VALUE && topic) {
        // A player's topic has no instruction of its own (or one the texts lack): name it.
        instruction = NamedInstruction(*texts, topic->categoryName, farsi);
        if (farsi) instruction = texts->AddNewline(instruction, kNamedInstructionWrap);
    } else if (farsi) {
        // The wrap is looked up by the English description `d`, since the table is keyed by that
        // and not by the translated text.
        instruction = texts->AddNewline(instruction, InstructionWrapLength(d));
    }
    middle.text = instruction;
}

void TurnManager::onHide() {
    // Makes a further CountDownStep end at once, beside the cancelling of the routine itself.
    continueCounter = false;
    scheduler_.CancelOwner(this);
    Audio::instance->StopEffect();
    Required(instanceContinueTimerText, "TurnManager::instanceContinueTimerText")->SetActive(false);
}

void TurnManager::StartTapped() {
    if (hold_.IsOver()) MouseClick();
}

void TurnManager::MouseClick() {
    // Both managers are needed to pass on the chosen words; without a category manager dealFirst
    // stays as it was and the play screen receives an empty topic list.
    if (instancePlayScreenManager && instanceCategoryManager)
        instancePlayScreenManager->dealFirst = instanceCategoryManager->ChosenWords();
    Required(instancePlayScreenManager, "TurnManager::instancePlayScreenManager")
        ->AssignCategory(instanceCategoryManager ? instanceCategoryManager->ChosenTopics()
                                                 : std::vector<CategoryPtr>{},
                         0);
    Required(instanceContinueTimerText, "TurnManager::instanceContinueTimerText")->SetActive(true);
    // The digit's disc takes the card: a long instruction would peek out around it.
    if (instanceTurnNumberMiddle) instanceTurnNumberMiddle->SetActive(false);
    // Blocks a second tap during the countdown, which would start another routine on the same
    // counter.
    Required(instanceStartButton, "TurnManager::instanceStartButton")->interactable = false;
    if (backgroundMusic) backgroundMusic->SetMute(true);
    CountDownTimer();
}

void TurnManager::CountDownTimer() {
    // Tells the first CountDownStep to set up the counter and sound rather than count down.
    countdownStarted_ = false;
    scheduler_.StartRoutine(
        this, [this] { return CountDownStep(); }, 1.f);
}

// One step of the routine; true asks for another, false ends it. The first call shows 3, the next
// two show 2 and 1, and the fourth reaches 0 and opens the play screen, so the digits span three
// one-second intervals.
bool TurnManager::CountDownStep() {
    auto showDigit = [this] {
        if (!instanceContinueTimerText) return;
        instanceContinueTimerText->text =
            UILocalizationManager::ins->GetAppropriateNumber(counter);
        if (auto* pulse = instanceContinueTimerText->GetBehaviour<ButtonSizeHandler>())
            pulse->SetAnimationState(true);
    };
    if (!countdownStarted_) {
        countdownStarted_ = true;
        counter = 3;
        continueCounter = true;
        Audio::instance->PlayEffect(Audio::CLOCK);
        showDigit();
        return true;
    }
    // The countdown was stopped from outside, as onHide does, so the routine ends without opening
    // the play screen.
    if (!continueCounter) return false;
    // While the quit confirmation asks, the countdown holds its digit: the turn must not open
    // (and its clock run) beneath the question.
    if (m_QuitPopUpPanel && m_QuitPopUpPanel->IsActiveInHierarchy())
        return true;
    // Reached only when no quit question is showing, so a countdown held at 2 goes on to 1 once
    // the panel closes.
    counter -= 1;
    if (counter <= 0) {
        counter = 0;
        continueCounter = false;
    }
    if (continueCounter) {
        showDigit();
        return true;
    }
    // Zero is not shown as a digit: the clock sound stops, the digit goes, and the play screen is
    // shown before this screen hides.
    Audio::instance->StopEffect();
    Required(instanceContinueTimerText, "TurnManager::instanceContinueTimerText")->SetActive(false);
    Required(instancePlayScreenManager, "TurnManager::instancePlayScreenManager")->Show();
    Hide();
    return false;
}

}  // namespace game
