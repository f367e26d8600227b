#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/host/CallbackList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace platform;

TEST(CallbackList, RunsInOrderAndARaiseUsesTheListAsItWasWhenRaised) {
    CallbackList<> list;
    std::vector<std::string> log;
    // Declared ahead of the first callback, which captures it by reference and needs the handle
    // that the later Add returns.
    CallbackList<>::Handle second = 0;
    list.Add([&] {
        log.push_back("first");
        list.Remove(second);  // removed during the raise: still runs this time
        list.Add([&] { log.push_back("late"); });
    });
    second = list.Add([&] { log.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    list.Invoke();
    // This raise removes the same handle once more, which changes nothing, and adds another "late"
    // that again has to wait for the next raise.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(Toggle, SettingFromCodeRaisesOnlyOnChangeAndAGroupKeepsOneOn) {
    Element root;
    auto* group = root.Add<ToggleGroup>();
    auto* a = root.Add<Toggle>("a");
    auto* b = root.Add<Toggle>("b");
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<std::string> log;
    // Each event is logged as the toggle's name and its new state, so "a0" means that a went off.
    a->onValueChanged.Add([&](bool on) { log.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged.Add([&](bool on) { log.push_back(std::string("b") + (on ? "1" : "0")); });

    a->SetIsOn(true);
    a->SetIsOn(true);  // no change, no event
    b->SetIsOn(true);  // the group switches a off first
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a0", "b1"}));
    b->SetIsOn(false);  // the last one of a group that must keep one stays on
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    b->SetIsOn(false);
    EXPECT_FALSE(b->IsOn());
    EXPECT_TRUE(group->ActiveToggles().empty());
}

// The panel is switched off, not the toggle itself, so the group rule looks at the whole chain of
// parents.
TEST(Toggle, AHiddenToggleLeavesItsGroupAlone) {
    Element root;
    auto* group = root.Add<ToggleGroup>();
    auto* panel = root.Add<Element>();
    auto* a = panel->Add<Toggle>();
    a->SetGroup(group);
    a->SetIsOn(true);
    panel->SetActive(false);
    a->SetIsOn(false);  // inactive: the group rule does not hold it on
    EXPECT_FALSE(a->IsOn());
}

TEST(Slider, SetValuesAreClampedAndRaiseOnlyWhenTheValueChanges) {
    Slider s;
    s.SetWholeNumbers(true);
    s.SetMinValue(3);
    s.SetMaxValue(20);
    std::vector<float> seen;
    // Added after the range is set, so changes made during the set-up are not recorded.
    s.onValueChanged.Add([&](float v) { seen.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    for (Case c : {Case{25, 20}, Case{20, 20}, Case{7.4f, 7}, Case{-1, 3}, Case{3, 3}}) {
        s.SetValue(c.set);
        EXPECT_EQ(s.Value(), c.expected) << "set " << c.set;
    }
    // 25 is clamped to 20 and raises; 20 is no change; 7.4 is rounded to 7; -1 is clamped to 3;
    // the last 3 is no change. Five calls give three events.
    EXPECT_EQ(seen, (std::vector<float>{20, 7, 3}));
    s.SetMaxValue(5);  // a range change re-clamps too, and says so
    // Moves the value to the upper end, so that lowering the maximum to 4 has to pull it down.
    s.SetValue(5);
    s.SetMaxValue(4);
    EXPECT_EQ(s.Value(), 4);
    EXPECT_EQ(seen.back(), 4);
}

// Click returns whether the tap was taken. A button that is not interactable refuses it, and so
// does one whose parent is inactive, so only the first of the three taps is counted.
TEST(Widgets, InactiveOrUnusableWidgetsIgnoreTaps) {
    Element root;
    auto* b = root.Add<Button>();
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    EXPECT_TRUE(b->Click());
    b->interactable = false;
    EXPECT_FALSE(b->Click());
    b->interactable = true;
    root.SetActive(false);
    EXPECT_FALSE(b->Click());
    EXPECT_EQ(clicks, 1);
}

TEST(Dropdown, ChoosingRaisesOnceAndOutOfRangeIsIgnored) {
    Element root;
    auto* d = root.Add<Dropdown>();
    d->options = {"English", "Farsi", "Finglish"};
    std::vector<int> seen;
    d->onValueChanged.Add([&](int v) { seen.push_back(v); });
    d->SetValue(0);  // already 0
    EXPECT_TRUE(d->Click());
    EXPECT_TRUE(d->expanded);
    // Choosing an option sets the value, raises the event and closes the list in one call.
    EXPECT_TRUE(d->ChooseOption(1));
    EXPECT_FALSE(d->expanded);
    // Valid indices are 0 to 2. With 7 the call returns false and the value stays at 1, which is
    // "Farsi".
    EXPECT_FALSE(d->ChooseOption(7));
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(d->SelectedText(), "Farsi");
}

TEST(InputField, TypingPersianBackspacesWholeLettersAndRespectsTheLimit) {
    Element root;
    auto* f = root.Add<InputField>();
    // The limit counts letters, not bytes: the word typed below has four letters but takes eight
    // bytes in UTF-8, and one Backspace removes a whole two-byte letter.
    f->characterLimit = 4;
    std::vector<std::string> seen;
    f->onValueChanged.Add([&](const std::string& t) { seen.push_back(t); });
    f->InsertText("سلام");
    f->InsertText("!");  // over the limit: nothing changes, nothing raised
    f->Backspace();
    EXPECT_EQ(f->Text(), "سلا");
    EXPECT_EQ(seen, (std::vector<std::string>{"سلام", "سلا"}));
}

TEST(InputField, APastedWallOfTextTypedPieceByPieceTakesLinearTime) {
    Element root;
    auto* f = root.Add<InputField>();
    const auto start = std::chrono::steady_clock::now();
    // The text grows to 800000 bytes, two per letter. Copying it for each letter would move about
    // 160 GB in total, far beyond the two seconds allowed.
    for (int i = 0; i < 400000; ++i) f->InsertText("س");  // a copy per letter: many seconds
    EXPECT_EQ(f->Text().size(), 800000u);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
}

TEST(ScrollList, NormalisedPositionZeroIsTheBottom) {
    Element root;
    auto* list = root.Add<ScrollList>();
    // With both anchors at the same corner the offsets are plain coordinates, so the list is 500
    // wide and 1000 high whatever the size of the canvas.
    list->SetAnchors({0, 0}, {0, 0}, {0, 0}, {500, 1000});
    for (int i = 0; i < 10; ++i) list->content->Add<Element>()->preferredSize = 300;
    // Set before the first layout, when the rows have no rectangles yet; the layout below turns it
    // into an offset.
    list->SetVerticalNormalizedPosition(0);
    LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_FLOAT_EQ(list->scrollOffset, 3000 - 1000);
    // The last row's bottom edge meets the list's bottom edge.
    const Rect last = list->content->Child(9)->rect;
    // The last row spans 2700 to 3000 in the content; less the offset of 2000 that is 700 to 1000.
    EXPECT_FLOAT_EQ(last.y + last.h, 1000);
    list->SetVerticalNormalizedPosition(1);
    LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_FLOAT_EQ(list->content->Child(0)->rect.y, 0);
}

TEST(Layout, AnchorsAndOffsetsPlaceAnElementInItsParent) {
    Element root;
    auto* panel = root.Add<Element>();
    panel->SetAnchors({0.5f, 0}, {1, 0.5f}, {10, 20}, {-10, -20});
    auto* centred = panel->Add<Element>();
    centred->SetCentered({0.5f, 0.5f}, {100, 50});
    LayoutTree(root, {0, 0, 1080, 1920});
    // Left is 0.5 * 1080 + 10 = 550 and right 1080 - 10 = 1070, so the width is 520. Top is 20 and
    // bottom 960 - 20 = 940, so the height is 920.
    EXPECT_EQ(panel->rect, (Rect{550, 20, 520, 920}));
    // The panel's centre is (810, 480); half of 100 x 50 taken off gives (760, 455).
    EXPECT_EQ(centred->rect, (Rect{760, 455, 100, 50}));
}

namespace platform {
namespace {

// Items 0..n-1 of a list of 2 x 2 pages; every third one switched off.
struct PagedList {
    // Must stay ahead of list, whose initialiser adds to it.
    Element root;
    PageScrollList* list = root.Add<PageScrollList>();
    explicit PagedList(int n) {
        list->SetAnchors({0, 0}, {0, 0}, {0, 0}, {1000, 1000});
        list->itemSize = {400, 400};
        // Items 2, 5, 8 and so on are off. They remain children and keep their index but take no
        // place on a page.
        for (int i = 0; i < n; ++i) list->content->Add<Element>()->SetActive(i % 3 != 2);
    }
    // Indices of the items the layout put in view.
    std::vector<size_t> InView() {
        LayoutTree(root, {0, 0, 1080, 1920});
        std::vector<size_t> out;
        // The range is half open and runs over child indices, so switched-off items between the
        // shown ones fall inside it and are filtered out below.
        const auto [first, end] = ChildrenInView(*list->content);
        for (size_t i = first; i < end; ++i)
            if (list->content->Child(i)->IsActiveSelf()) out.push_back(i);
        return out;
    }
};

TEST(PageScrollList, OnlyThePagesInViewAreLaidOut) {
    PagedList p(30);  // 20 shown items: 5 pages of 4
    EXPECT_EQ(p.InView(), (std::vector<size_t>{0, 1, 3, 4}));
    EXPECT_EQ(p.list->LaidOutPages(), 5);
    EXPECT_EQ(p.list->PageCount(), 5);
    // Between pages 2 and 3 both are in view, placed side by side.
    p.list->GoToPage(3);
    p.list->scrollX = 2.5f * 1000;
    EXPECT_EQ(p.InView(), (std::vector<size_t>{12, 13, 15, 16, 18, 19, 21, 22}));
    EXPECT_FLOAT_EQ(p.list->content->Child(12)->rect.x - p.list->content->Child(18)->rect.x, -1000);
    p.list->scrollX = 3 * 1000;
    EXPECT_EQ(p.InView(), (std::vector<size_t>{18, 19, 21, 22}));
    EXPECT_EQ(p.list->content->Child(18)->rect.x, p.list->content->Child(0)->rect.x + 0);
    // The last page holds what is left; switching items off shortens the list.
    p.list->GoToPage(4);
    p.list->scrollX = 4 * 1000;
    EXPECT_EQ(p.InView(), (std::vector<size_t>{24, 25, 27, 28}));
    for (int i = 0; i < 12; ++i) p.list->content->Child(i)->SetActive(false);
    // Three pages are left; the view past them shows the last.
    EXPECT_EQ(p.InView(), (std::vector<size_t>{24, 25, 27, 28}));
    EXPECT_EQ(p.list->LaidOutPages(), 3);
    PagedList empty(0);
    EXPECT_EQ(empty.InView(), (std::vector<size_t>{}));
    EXPECT_EQ(empty.list->LaidOutPages(), 1);
}

// With a pixel grid set, pages away from their resting place move by whole pixels, so a page
// drawn once can be moved as a picture; a page can be laid out at rest elsewhere and put back.
TEST(PageScrollList, MovingPagesKeepToWholePixelsAndLayOutApart) {
    PagedList p(30);
    p.InView();
    const Rect rest = p.list->content->Child(0)->rect;
    p.list->pixelSnap = 0.5f;  // two canvas units a pixel
    p.list->GoToPage(1);
    p.list->scrollX = 333.3f;
    ASSERT_EQ(p.InView(), (std::vector<size_t>{0, 1, 3, 4, 6, 7, 9, 10}));
    EXPECT_TRUE(p.list->Moving());
    // -166.65 and 333.35 pixels from rest, rounded.
    EXPECT_EQ(p.list->content->Child(0)->rect.x, rest.x - 334);
    EXPECT_EQ(p.list->content->Child(6)->rect.x, rest.x + 666);
    EXPECT_EQ(p.list->content->Child(6)->rect.y, rest.y);

    LayoutPageAt(*p.list, 1, {-20, 30});
    EXPECT_EQ(p.list->content->Child(6)->rect, (Rect{rest.x - 20, rest.y + 30, 400, 400}));
    EXPECT_EQ(p.list->content->Child(0)->rect.x, rest.x - 334) << "other pages stay";
    LayoutPages(*p.list);
    EXPECT_EQ(p.list->content->Child(6)->rect.x, rest.x + 666);

    p.list->scrollX = 1000;  // at rest on page 1
    EXPECT_FALSE(p.list->Moving());
    EXPECT_EQ(p.InView(), (std::vector<size_t>{6, 7, 9, 10}));
    EXPECT_EQ(p.list->content->Child(6)->rect, rest);
}

}  // namespace
}  // namespace platform
