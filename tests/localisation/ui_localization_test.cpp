#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "content/ContentTestEnv.h"
#include "localisation/ChangeLanguageComponent.h"
#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/MixedScript.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/text/Shaper.h"
#include "platform/ui/Host.h"
#include "platform/ui/Label.h"
#include "preferences/PreferenceManager.h"

namespace game {
namespace {

using testenv::Env;
using testenv::FixtureResources;

std::string U8(const std::u32string& s) { return platform::Utf32ToUtf8(s); }

// "Play" is repeated: the first entry counts.
const char* const kEnglish = R"({"languageValues": [
  {"key": "Round", "value": "Round", "description": ""},
  {"key": "Play", "value": "Play", "description": ""},
  {"key": "Team", "value": "Team", "description": ""},
  {"key": "Play", "value": "Second", "description": ""}]})";
// Has no repeated key, and like the English table no "Start", so the label that uses that key
// below is checked for its font size and not for its text.
const char* const kFarsi = R"({"languageValues": [
  {"key": "Round", "value": "دور", "description": ""},
  {"key": "Play", "value": "بازی", "description": ""},
  {"key": "Team", "value": "تیم", "description": ""}]})";

class UiTextTest : public testing::Test {
  protected:
    // ConstructDictionary is not told the language, so the preference has to be set before it
    // runs.
    void Use(const std::string& language) {
        PreferenceManager::SetActiveLanguage(language);
        manager.ConstructDictionary();
    }

    FixtureResources fixture;
    // Made before the manager, which registers itself in the environment's context.
    std::unique_ptr<Env> env = [this] {
        fixture.Add("XMLSerialization/gamedefault/English.json", kEnglish);
        fixture.Add("XMLSerialization/gamedefault/Farsi.json", kFarsi);
        return std::make_unique<Env>(fixture.root.string());
    }();
    UILocalizationManager manager{Preferences(env->preferences)};
};

// Only a key known at run time can be missing: a literal one the table lacks does not compile.
TEST_F(UiTextTest, MissingKeysGiveNoValueInEveryLanguage) {
    const std::string missing = "Missing";
    const UiKey key = UiKey::AtRunTime(missing);
    // The loop changes the preference without building a table. A missing key gives the bare
    // "NoValue" in all the overloads, with no number or suffix attached, and the Farsi result is
    // not shaped.
    for (const char* language : {"English", "Farsi", "Finglish"}) {
        PreferenceManager::SetActiveLanguage(language);
        EXPECT_EQ(manager.GetAppropriateText(key), "NoValue") << language;
        EXPECT_EQ(manager.GetAppropriateText(key, 2), "NoValue") << language;
        EXPECT_EQ(manager.GetAppropriateText(key, 2, "Team"), "NoValue") << language;
        EXPECT_EQ(manager.GetAppropriateTextWithoutArabicFix(key), "NoValue") << language;
    }
}

TEST_F(UiTextTest, LookupsInEnglishAndFarsi) {
    Use("English");
    EXPECT_EQ(manager.GetAppropriateText("Play"), "Play");
    EXPECT_EQ(manager.GetAppropriateText("Round", 2), "Round 2");
    EXPECT_EQ(manager.GetAppropriateText("Round", 2, "Team"), "Round 2 Team");
    EXPECT_EQ(manager.GetAppropriateNumber(305), "305");

    Use("Farsi");
    const std::string round = FarsiFormat::ShapeForDisplay("دور");
    EXPECT_NE(round, "دور");
    EXPECT_EQ(manager.GetAppropriateText("Round"), round);
    // The number one space from its word, though this translation ends in none.
    EXPECT_EQ(manager.GetAppropriateText("Round", 2), U8(U"\u0662 ") + round);
    EXPECT_EQ(manager.GetAppropriateText("Round", 12, "Team"),
              FarsiFormat::ShapeForDisplay("تیم") + U8(U" \u0661\u0662 ") + round);
    EXPECT_EQ(manager.GetAppropriateTextWithoutArabicFix("Round"), "دور");
    EXPECT_EQ(manager.GetAppropriateNumber(305), U8(U"\u0663\u0660\u0665"));
}

TEST_F(UiTextTest, TableKeepsTheFirstOfARepeatedKeyAndSurvivesAnUnreadableResource) {
    Use("English");
    EXPECT_EQ(manager.GetAppropriateText("Play"), "Play");
    Use("Finglish");  // no such resource: the English table stays
    EXPECT_EQ(manager.GetAppropriateText("Play"), "Play");
    // The loaded list still holds all four English entries, the repeated "Play" included: the
    // first-entry rule applies to lookups and does not shorten the list. It also shows that the
    // failed load did not clear it.
    EXPECT_EQ(manager.loadedUiKeysValue.languageValues.size(), 4u);
}

// Unlike the test above, no English table was built beforehand, so the text can come only from a
// fallback load.
TEST_F(UiTextTest, StartupWithAnUnreadableLanguageFallsBackToEnglish) {
    Use("Finglish");
    EXPECT_EQ(manager.GetAppropriateText("Team"), "Team");
}

TEST_F(UiTextTest, AddNewlineRewrapsDisplayOrderText) {
    Use("English");
    // Display-order Persian words of four letters (eight bytes) each: "a" is read last.
    const std::string a = "سسسس", b = "بببب", c = "پپپپ", d = "تتتت", e = "ثثثث";
    struct Case {
        std::string message;
        int length;
        std::string out;
    };
    const Case cases[] = {
        {a + " " + b + " " + c + " " + d + " " + e, 10,
         c + " " + d + " " + e + " \n" + a + " " + b},
        {"", 10, ""},
        {"    ", 10, ""},
        {a, 10, a},
        {"  " + a + "   " + b + " ", 10, a + " " + b},
        {a + " " + b + " " + c, 4, c + " \n" + b + " \n" + a},
        {a + " " + a + " " + a, 10, a + " " + a + " " + a},
        // Latin letters read from the left, in a right-to-left paragraph too.
        {"aaaa bbbb cccc", 4, "aaaa \nbbbb \ncccc"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(manager.AddNewline(k.message, k.length), k.out) << "'" << k.message << "'";
}

// A sentence broken at a budget, and the lines it should give in reading order.
struct BreakCase {
    std::string phrase;
    int length;
    std::vector<std::string> lines;
};

template <size_t N>
void ExpectBreaks(const UILocalizationManager& manager, const BreakCase (&cases)[N]) {
    for (const BreakCase& c : cases) {
        const std::string wrapped =
            manager.AddNewline(FarsiFormat::ShapeForDisplay(c.phrase), c.length);
        std::vector<std::string> lines = mixed_script::SplitLines(wrapped);
        for (std::string& l : lines)
            while (!l.empty() && l.back() == ' ') l.pop_back();
        EXPECT_EQ(lines, mixed_script::Shown(c.lines)) << c.phrase;
    }
}

// A Persian sentence naming a Latin title reads in order at every budget: the sentence from the
// right, the title from the left and whole when it fits, a number beside its word.
TEST_F(UiTextTest, AddNewlineKeepsMixedSentencesInReadingOrder) {
    Use("Farsi");
    for (const std::string& phrase : mixed_script::kPhrases) {
        const std::string shown = FarsiFormat::ShapeForDisplay(phrase);
        for (int length = 2; length <= 40; ++length) {
            const std::string wrapped = manager.AddNewline(shown, length);
            EXPECT_EQ(mixed_script::ReadingOrderFault(phrase, mixed_script::SplitLines(wrapped)),
                      "")
                << phrase << " at " << length;
        }
    }
    const BreakCase cases[] = {
        {"موضوع Star Wars و Harry Potter", 12, {"موضوع Star Wars", "و Harry Potter"}},
        {"نوبت Player 2 است", 6, {"نوبت", "Player 2 است"}},
        {"کلمه‌های Harry Potter را بدون حرف زدن نشان دهید!",
         12,
         {"کلمه‌های", "Harry Potter را", "بدون حرف زدن نشان دهید!"}},
    };
    ExpectBreaks(manager, cases);
}

// Phrases stay whole and no last word is left alone: a light verb stays with its verb, "a" and
// "without" with the word they lead, "را" with its object; the lines come out even.
TEST_F(UiTextTest, AddNewlineKeepsPhrasesWholeAndLeavesNoLoneLastWord) {
    Use("Farsi");
    const BreakCase cases[] = {
        {"سعی کنید ضرب‌المثل‌ها را بدون حرف زدن نشان "
         "دهید!",
         15,
         {"سعی کنید ضرب‌المثل‌ها را", "بدون حرف زدن نشان دهید!"}},
        {"این ورزش‌ها را بدون حرف زدن نشان دهید!",
         12,
         {"این ورزش‌ها را", "بدون حرف زدن", "نشان دهید!"}},
        {"بازیکن ۲: برای بازیکن ۱ یک موضوع انتخاب کنید",
         20,
         {"بازیکن ۲: برای بازیکن ۱", "یک موضوع انتخاب کنید"}},
        // The play card: two even lines rather than a full one and a short one.
        {"دیگ به دیگ می‌گه روت سیاه",
         10,
         {"دیگ به دیگ", "می‌گه روت سیاه"}},
    };
    ExpectBreaks(manager, cases);
}

TEST_F(UiTextTest, ConverterFillsPlaceholdersOnlyWhenTheCountsAgree) {
    Use("English");
    struct Case {
        std::string text;
        std::vector<std::string> values;
        std::string packed, formatted;
    };
    // AppendVariables adds the values after "##" marks if there are as many as there are {}
    // places, and otherwise returns the text as it was. One place with two values therefore stays
    // "Player {} turn", and GetFormattedString has nothing to fill in.
    const Case cases[] = {
        {"Player {} turn", {"2"}, "Player {} turn##2", "Player 2 turn"},
        {"Player {} turn", {"2", "3"}, "Player {} turn", "Player {} turn"},
        {"Team {} of {}", {"1", "3"}, "Team {} of {}##1##3", "Team 1 of 3"},
        {"No place", {"1"}, "No place", "No place"},
        {"No place", {}, "No place", "No place"},
        {"Only {}", {}, "Only {}", "Only {}"},
    };
    for (const Case& c : cases) {
        const std::string packed = Converter::AppendVariables(c.text, c.values);
        EXPECT_EQ(packed, c.packed) << c.text;
        EXPECT_EQ(Converter::GetFormattedString(packed), c.formatted) << c.text;
    }
    // A packed text built by hand with one place and two values comes back whole, marks included,
    // so the formatter checks the counts for itself.
    EXPECT_EQ(Converter::GetFormattedString("Player {} turn##2##3"), "Player {} turn##2##3");

    Use("Farsi");
    // In Farsi the place is filled first and the complete sentence is shaped afterwards. Shaping
    // the parts separately would leave them in the wrong order.
    EXPECT_EQ(Converter::GetFormattedString("تیم {}##۲"), FarsiFormat::ShapeForDisplay("تیم ۲"));
}

// A pasted wall of text: these take time in proportion to their input. Done by growing a line
// or re-searching the whole text at every step, each of these would take many seconds.
TEST_F(UiTextTest, WrappingAndFillingAWallOfTextTakeLinearTime) {
    Use("English");
    const auto start = std::chrono::steady_clock::now();
    std::string wall;
    for (int i = 0; i < 150000; ++i) wall += "word ";
    const std::string wrapped = manager.AddNewline(wall, 1 << 30);  // one line: no break at all
    EXPECT_EQ(wrapped.size(), wall.size() - 1);
    EXPECT_EQ(wrapped.find('\n'), std::string::npos);

    std::string text;
    std::vector<std::string> values;
    for (int i = 0; i < 60000; ++i) {
        text += "<{}>";
        values.push_back(std::to_string(i % 10));
    }
    const std::string filled =
        Converter::GetFormattedString(Converter::AppendVariables(text, values));
    EXPECT_EQ(filled.substr(0, 12), "<0><1><2><3>");
    EXPECT_EQ(filled.size(), 60000u * 3);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

// The main menu records what it can read when it is first shown.
class MenuProbe : public platform::Screen {
  public:
    void onShow() override {
        // Reads the table at the moment of showing. A menu shown before the table was built would
        // record something other than "Play", and one never shown would leave the text empty.
        seen = UILocalizationManager::ins ? UILocalizationManager::ins->GetAppropriateText("Play")
                                          : "no manager";
    }
    std::string seen;
};

TEST_F(UiTextTest, OnCreateBuildsTheTableBeforeShowingTheMainMenu) {
    platform::Element root;
    auto* menuPanel = root.Add<platform::Element>("MainMenu");
    auto* menu = menuPanel->AddBehaviour<MenuProbe>();
    menuPanel->SetActive(false);
    auto* texts = root.Add<platform::Element>("Texts")->AddBehaviour<UILocalizationManager>(
        Preferences(env->preferences));
    texts->instanceMainScreenManager = menu;
    platform::Host host(root, env->clock, env->scheduler);
    host.Start();
    EXPECT_EQ(UILocalizationManager::ins, texts);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->seen, "Play");
}

TEST_F(UiTextTest, ShownLabelsFollowTheLanguageAndSetFontsOnlyWhenAllowed) {
    // The fixture's manager is not in the element tree, so the host does not run its hook. It is
    // called by hand before Start, or the labels would be shown without a table.
    manager.onCreate();
    platform::Element root;
    auto* label = root.Add<platform::Label>("Title");
    // A size that neither language gives, so 59 below proves that the component set it.
    label->fontSize = 40;
    auto* component = label->AddBehaviour<ChangeLanguageComponent>(UiKey("Play"));
    auto* hiddenLabel = root.Add<platform::Label>("Hidden");
    hiddenLabel->AddBehaviour<ChangeLanguageComponent>(UiKey("Team"));
    // A caption with a size of its own keeps it in every language, whatever the settings allow.
    auto* sized = root.Add<platform::Label>("Sized");
    // The first size is used in English and the second in Farsi.
    sized->AddBehaviour<ChangeLanguageComponent>(UiKey("Start"), CaptionSize{100, 120});
    platform::Host host(root, env->clock, env->scheduler);
    host.Start();
    EXPECT_EQ(label->text, "Play");
    EXPECT_EQ(label->fontSize, 59);
    EXPECT_EQ(sized->fontSize, 100);
    hiddenLabel->SetActive(false);
    // Listeners are kept in the order their labels were shown. Hiding a label takes its component
    // off the list, which leaves two of the three.
    EXPECT_EQ(LanguageListenerRegistry::BehaviourTrack().front(),
              static_cast<IChangeLanguage*>(component));
    EXPECT_EQ(LanguageListenerRegistry::BehaviourTrack().size(), 2u);

    // The settings screen changes the language with font updates off.
    PreferenceManager::SetShouldUpdate(false);
    Use("Farsi");
    // Has to come after the table is rebuilt, because the listeners look their texts up again
    // during this call.
    LanguageListenerRegistry::CallUpdateText();
    PreferenceManager::SetShouldUpdate(true);
    EXPECT_EQ(label->text, FarsiFormat::ShapeForDisplay("بازی"));
    // The Farsi size would be 81, as the label shown later gets. With updates off the old 59
    // stays, while the caption with its own sizes still goes to 120.
    EXPECT_EQ(label->fontSize, 59);
    EXPECT_EQ(sized->fontSize, 120);
    // Off the list while hidden, so the call above did not reach it.
    EXPECT_EQ(hiddenLabel->text, "Team");

    // Showing the label registers it again and refreshes its text, and its font too now that
    // updates are back on.
    hiddenLabel->SetActive(true);
    EXPECT_EQ(hiddenLabel->text, FarsiFormat::ShapeForDisplay("تیم"));
    EXPECT_EQ(hiddenLabel->fontSize, 81);
    EXPECT_EQ(LanguageListenerRegistry::BehaviourTrack().size(), 3u);
}

TEST(LanguageListenerRegistry, AddsOnceRemovesAndCallsInOrder) {
    // Leaves the register hooks empty because the test adds and removes the probes itself.
    struct Probe : IChangeLanguage {
        Probe(std::string& log, char c) : log(log), c(c) {}
        void UpdateValues() override { log += c; }
        void RegisterListener() override {}
        void DeregisterListener() override {}
        std::string& log;
        char c;
    };
    platform::Context context;
    std::string log;
    Probe a(log, 'a'), b(log, 'b'), c(log, 'c');
    // The second b is ignored and keeps its first place. Removing c twice has no further effect,
    // which leaves b, a.
    for (IChangeLanguage* p : {&b, &a, &b, &c}) LanguageListenerRegistry::AddListener(p);
    LanguageListenerRegistry::RemoveListener(&c);
    LanguageListenerRegistry::RemoveListener(&c);
    LanguageListenerRegistry::CallUpdateText();
    EXPECT_EQ(log, "ba");
}

}  // namespace
}  // namespace game
