/*
 * Sends pointer, key, text and wheel events through PointerInput and checks how the widgets of a
 * small canvas react. The fixture lays the canvas out at 1080 x 1920, and the coordinates in the
 * tests follow from its anchors. Button callbacks append to one log and the keyboard callback to
 * another, and the tests compare these logs with the expected ones. A test that adds a widget or
 * resets the scroll offset lays the tree out again before the next event, so that the rectangles
 * match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace {

// A canvas with a scrolling list of twenty buttons (top half), a lone button and a text field
// below it, and a dimmer (a raycast target with no widget) over the bottom strip's button.
struct PointerFixture : ::testing::Test {
    // With y growing downwards the list covers y 0 to 960, so Row0 lies at 0 to 200 and Row1 at
    // 200 to 400. Lone spans y 1052 to 1252, the field 1365 to 1515 and Covered 1653 to 1803.
    PointerFixture() {
        list = root.Add<ScrollList>("List");
        list->SetAnchors({0, 0}, {1, 0.5f});
        for (int i = 0; i < 20; ++i) {
            auto* row = list->content->Add<Button>("Row" + std::to_string(i));
            row->preferredSize = 200;
            // The index is captured by value because the loop variable is gone by the time a click
            // arrives.
            row->onClick.Add([this, i] { clicks.push_back("Row" + std::to_string(i)); });
        }
        lone = root.Add<Button>("Lone");
        lone->SetCentered({0.5f, 0.6f}, {400, 200});
        lone->onClick.Add([this] { clicks.push_back("Lone"); });
        field = root.Add<InputField>("Field");
        field->SetCentered({0.5f, 0.75f}, {800, 150});
        covered = root.Add<Button>("Covered");
        covered->SetCentered({0.5f, 0.9f}, {400, 150});
        covered->onClick.Add([this] { clicks.push_back("Covered"); });
        auto* dimmer = root.Add<Element>("Dimmer");
        // The strip starts at 0.85 * 1920 = 1632, above the top edge of Covered.
        dimmer->SetAnchors({0, 0.85f}, {1, 1});
        dimmer->raycastTarget = true;
        input.onKeyboard = [this](bool open) { keyboard.push_back(open); };
        LayoutTree(root, {0, 0, 1080, 1920});
    }

    // A press at `from`, moved in steps to `to`, released there.
    void Gesture(Vec2 from, Vec2 to, int steps = 4) {
        uint32_t t = 1000;
        input.Down(root, from, t);
        // The moves are sent even when both ends are equal, so a tap carries four moves of zero
        // distance.
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            input.Move(root, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, t += 16);
        }
        input.Up(root, to, t += 16);
    }

    // Declared ahead of root and input, so it is constructed before them and destroyed after them.
    Context context;
    Element root{"Root"};
    ScrollList* list = nullptr;
    Button* lone = nullptr;
    Button* covered = nullptr;
    InputField* field = nullptr;
    PointerInput input;
    std::vector<std::string> clicks;
    std::vector<bool> keyboard;
};

}  // namespace

TEST_F(PointerFixture, ATapClicksWhatIsUnderItAndADragScrollsTheListInstead) {
    struct Case {
        const char* name;
        Vec2 from, to;
        std::vector<std::string> clicks;
        bool scrolled;
    };
    // The wobble ends about 22 pixels from its start, still inside Row1. The release at y 1400 is
    // past Lone's lower edge at 1252, over the field.
    const Case cases[] = {
        {"tap on a row", {540, 100}, {540, 100}, {"Row0"}, false},
        {"small wobble stays a tap", {540, 300}, {560, 310}, {"Row1"}, false},
        {"drag up scrolls and clicks nothing", {540, 800}, {540, 300}, {}, true},
        {"tap on the lone button", {540, 1152}, {540, 1152}, {"Lone"}, false},
        {"release outside the button clicks nothing", {540, 1152}, {540, 1400}, {}, false},
        {"a dimmer swallows the tap", {540, 1728}, {540, 1728}, {}, false},
        {"empty canvas", {20, 1300}, {20, 1300}, {}, false},
    };
    for (const Case& c : cases) {
        clicks.clear();
        // The drag case leaves an offset behind; each case must start from 0 with the rows back at
        // their first places.
        list->scrollOffset = 0;
        LayoutTree(root, {0, 0, 1080, 1920});
        Gesture(c.from, c.to);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(list->scrollOffset > 0, c.scrolled) << c.name;
        EXPECT_FALSE(input.Pressing()) << c.name;
    }
}

TEST_F(PointerFixture, AButtonShowsPressedOnlyWhileHeldOverIt) {
    input.Down(root, {540, 1152}, 0);
    EXPECT_TRUE(lone->pressed);
    input.Move(root, {540, 1400}, 16);
    EXPECT_FALSE(lone->pressed);
    // Leaving the button does not end the press: coming back shows it pressed again, and the
    // release there counts as a click.
    input.Move(root, {540, 1160}, 32);
    EXPECT_TRUE(lone->pressed);
    input.Up(root, {540, 1160}, 48);
    EXPECT_FALSE(lone->pressed);
    EXPECT_EQ(clicks, std::vector<std::string>{"Lone"});
}

TEST_F(PointerFixture, AButtonDestroyedDuringThePressIsLeftAlone) {
    input.Down(root, {540, 1152}, 0);
    lone->Destroy();
    // The flush completes the destruction in the middle of the press, so the test does not use
    // lone after it.
    Element::FlushDestroyed();
    input.Move(root, {540, 1160}, 16);
    input.Up(root, {540, 1160}, 32);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerFixture, ATappedFieldTakesTextUntilEnterOrATapElsewhere) {
    Gesture({540, 1440}, {540, 1440});
    EXPECT_EQ(input.Focused(), field);
    EXPECT_TRUE(field->IsFocused());
    input.Text(root, "Sal");
    input.Text(root, "aam");
    input.KeyDown(root, PointerInput::Key::BACKSPACE);
    EXPECT_EQ(field->Text(), "Salaa");
    input.KeyDown(root, PointerInput::Key::ENTER);
    EXPECT_EQ(input.Focused(), nullptr);
    EXPECT_FALSE(field->IsFocused());
    input.Text(root, "x");  // nothing has the focus now
    EXPECT_EQ(field->Text(), "Salaa");

    Gesture({540, 1440}, {540, 1440});
    Gesture({540, 1152}, {540, 1152});  // a tap on another widget ends the editing
    EXPECT_FALSE(field->IsFocused());
    // Opened by the first tap, closed by Enter, opened by the second tap, closed by the tap on
    // Lone.
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PointerFixture, TheGameFocusingOrHidingAFieldOpensAndClosesTheKeyboard) {
    field->Focus();
    // The field is handed to Update, after which Focused returns it; hiding it takes another
    // Update to end the focus.
    input.Update(root, field);
    EXPECT_EQ(input.Focused(), field);
    field->SetActive(false);
    input.Update(root, nullptr);
    EXPECT_EQ(input.Focused(), nullptr);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
}

TEST_F(PointerFixture, TheWheelScrollsTheListUnderThePointerOnly) {
    input.Wheel(root, {540, 1152}, -1);
    EXPECT_EQ(list->scrollOffset, 0);
    // A wheel value of -1 moves towards the end of the list, so the offset grows from 0.
    input.Wheel(root, {540, 400}, -1);
    EXPECT_GT(list->scrollOffset, 0);
}

TEST_F(PointerFixture, AToggleFlipsOnATap) {
    auto* toggle = root.Add<Toggle>("Toggle");
    toggle->SetCentered({0.1f, 0.6f}, {150, 150});
    // The toggle was added after the fixture's layout and needs a rectangle of its own, here
    // centred on (108, 1152).
    LayoutTree(root, {0, 0, 1080, 1920});
    Gesture({108, 1152}, {108, 1152});
    EXPECT_TRUE(toggle->IsOn());
    Gesture({108, 1152}, {108, 1152});
    EXPECT_FALSE(toggle->IsOn());
}
