#include <gtest/gtest.h>

#include "editor/EditorScene.h"
#include "localisation/UiKey.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "test_support/Finger.h"
#include "test_support/TempDir.h"

using editor_test::EditorScene;
using editor_test::Names;
using test_support::Finger;
using Words = std::vector<std::string>;

namespace {

const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
const std::string kReplacement = "\xEF\xBF\xBD";

// The edit screen of a new topic, its field tapped and ready for typing.
struct Typing {
    explicit Typing(const std::string& dataDir = "") : e(dataDir), finger(e.t) {
        e.Start();
        EXPECT_TRUE(e.CreateTopic("Pets"));
        EXPECT_TRUE(finger.TapOn(e.WordField()));
        EXPECT_EQ(finger.Focused(), e.WordField());
    }
    platform::Button* Ok() { return e.S().alertBox->Find<platform::Button>("Card/OkButton"); }

    EditorScene e;
    Finger finger;
};

}  // namespace

TEST(EditorTyping, EveryEnterAddsWhatWasTypedHoweverFast) {
    Typing t;
    const Words pets{"Dog",    "Hamster", "Parrot", "Goldfish", "Cat",
                     "Rabbit", "Turtle",  "Ferret", "Canary"};
    for (const std::string& pet : pets) {
        t.finger.Type(pet);
        t.finger.Enter();
        for (int i = 0; i < 8; ++i) t.finger.Frame();  // the next word 150 ms later
    }
    EXPECT_EQ(t.e.Rows(), pets);
    EXPECT_EQ(Names(t.e.Saved("Pets")), pets);
    EXPECT_EQ(t.e.WordField()->Text(), "");
    EXPECT_FALSE(t.e.S().alertBox->IsActiveSelf());

    // Add right after Enter takes its word too; its second tap of a double tap finds the field
    // empty and says nothing.
    t.finger.Type("Pony");
    t.finger.Enter();
    t.finger.Type("Mouse");
    platform::Button* add = t.e.S().categoryEdit->Find<platform::Button>("Entry/AddButton");
    ASSERT_TRUE(t.finger.TapOn(add));
    ASSERT_TRUE(t.finger.TapOn(add));
    EXPECT_FALSE(t.e.S().alertBox->IsActiveSelf());
    EXPECT_EQ(t.e.Rows().back(), "Mouse");
    EXPECT_EQ(t.e.Rows().size(), pets.size() + 2);
    // Later, an empty add is refused out loud as ever.
    t.e.t.Run(0.5f);
    ASSERT_TRUE(t.finger.TapOn(add));
    EXPECT_TRUE(t.e.AlertShows("Empty Field", "Field can not be empty!"));
}

TEST(EditorTyping, AfterARefusalIsDismissedTheFieldTakesTheNextKeysAgain) {
    Typing t;
    // Typed past the limit: refused while typing.
    t.finger.Type(std::string(45, 'w'));
    ASSERT_TRUE(t.e.AlertShows("Word Too Long", "Please use at most 40 characters."));
    t.finger.Frame();
    ASSERT_TRUE(t.finger.TapOn(t.Ok()));  // the tap takes the focus off the field
    t.finger.Frame();
    EXPECT_FALSE(t.e.S().alertBox->IsActiveSelf());
    EXPECT_EQ(t.finger.Focused(), t.e.WordField());
    t.finger.Enter();
    EXPECT_EQ(t.e.Rows(), Words{std::string(40, 'w')});

    // Refused on Enter: the field keeps the word for mending.
    t.finger.Type(std::string(40, 'w'));
    t.finger.Enter();
    ASSERT_TRUE(t.e.AlertShows("Word Already Exists", "Please choose a different word name!"));
    t.finger.Frame();
    ASSERT_TRUE(t.finger.TapOn(t.Ok()));
    t.finger.Frame();
    t.finger.input.KeyDown(t.e.t.game->Root(), platform::PointerInput::Key::BACKSPACE);
    t.finger.Type("x");
    t.finger.Enter();
    EXPECT_EQ(t.e.Rows(), (Words{std::string(40, 'w'), std::string(39, 'w') + "x"}));

    // The name field of a new topic, likewise.
    ASSERT_TRUE(t.e.Back());
    ASSERT_TRUE(t.e.OpenNewTopic());
    t.finger.Frame();
    ASSERT_EQ(t.finger.Focused(), t.e.NameField());
    t.finger.Type(std::string(41, 'n'));
    ASSERT_TRUE(t.e.AlertShows("Name Too Long", "Please use at most 40 characters."));
    t.finger.Frame();
    ASSERT_TRUE(t.finger.TapOn(t.Ok()));
    t.finger.Frame();
    EXPECT_EQ(t.finger.Focused(), t.e.NameField());
}

TEST(EditorTyping, ControlsAreDroppedAndBadBytesReplacedOnceSoNamesSurviveARestart) {
    const struct {
        const char* what;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"line breaks and escapes", "Iron\nMan\x1B\x01\r", "IronMan"},
        {"NUL and delete",
         std::string("Ka\0ng\x7F"
                     "aroo",
                     10),
         "Kangaroo"},
        {"a lone UTF-16 half from a browser field", "Emu\xED\xA0\x80", "Emu" + kReplacement},
        {"bytes that are no text",
         "\xFF"
         "Yak\xC0",
         kReplacement + "Yak" + kReplacement},
    };
    test_support::TempDir data;
    Words stored;
    {
        Typing t(data.path);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            t.finger.Type(c.typed);  // the desktop's keyboard
            EXPECT_EQ(t.e.WordField()->Text(), c.stored);
            t.e.WordField()->SetText(c.typed);  // the web page's field
            EXPECT_EQ(t.e.WordField()->Text(), c.stored);
            t.finger.Enter();
            stored.push_back(c.stored);
        }
        EXPECT_EQ(t.e.Rows(), stored);
    }
    EditorScene after(data.path);
    after.Start();
    EXPECT_EQ(Names(after.Saved("Pets")), stored);
    ASSERT_TRUE(after.OpenEdit("Pets"));
    EXPECT_EQ(after.Rows(), stored);
}

TEST(EditorTyping, FortyCharactersAreCountedAsReadersSeeThemAndNeverCutInHalf) {
    Typing t;
    const std::string full = std::string(39, 'a') + kFamily;
    // Typed letter by letter, the family joined piece by piece as a keyboard sends it.
    t.finger.Type(std::string(39, 'a'));
    for (const char* piece :
         {"\U0001F468", "\u200D\U0001F469", "\u200D\U0001F467", "\u200D\U0001F466"})
        t.finger.Type(piece);
    EXPECT_EQ(t.e.WordField()->Text(), full);
    EXPECT_FALSE(t.e.S().alertBox->IsActiveSelf());
    t.finger.Type("b");  // a 41st character
    EXPECT_TRUE(t.e.AlertShows("Word Too Long", "Please use at most 40 characters."));
    EXPECT_EQ(t.e.WordField()->Text(), full);
    t.finger.Frame();
    t.finger.TapOn(t.Ok());
    t.finger.Frame();
    t.finger.Enter();
    EXPECT_EQ(Names(t.e.Saved("Pets")), Words{full});

    // Pasted past the limit: cut before the family, never inside it.
    t.e.WordField()->SetText(std::string(39, 'c') + "d" + kFamily);
    EXPECT_EQ(t.e.WordField()->Text(), std::string(39, 'c') + "d");
    t.finger.Frame();
    t.finger.TapOn(t.Ok());
    t.e.WordField()->SetText(std::string(38, 'c') + kFamily + "\U0001F1EE\U0001F1F7");
    EXPECT_EQ(platform::CharacterCount(t.e.WordField()->Text()), 40u);
    // Backspace takes the whole flag, then the whole family.
    t.finger.Frame();
    t.finger.input.KeyDown(t.e.t.game->Root(), platform::PointerInput::Key::BACKSPACE);
    EXPECT_EQ(t.e.WordField()->Text(), std::string(38, 'c') + kFamily);
    t.finger.input.KeyDown(t.e.t.game->Root(), platform::PointerInput::Key::BACKSPACE);
    EXPECT_EQ(t.e.WordField()->Text(), std::string(38, 'c'));
}
