#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/Host.h"
#include "platform/ui/PageScrollList.h"

using namespace platform;

namespace {

// Shared by all the tests, so the fixture's SetUp clears it before each one.
std::vector<std::string> gLog;

class Probe : public Screen {
  public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    void onCreate() override { gLog.push_back(name + ".create"); }
    void onShow() override { gLog.push_back(name + ".show"); }
    void onFirstFrame() override { gLog.push_back(name + ".first"); }
    void onHide() override { gLog.push_back(name + ".hide"); }
    // Counted and not logged, so that frames do not clutter the exact comparisons of the log.
    void onFrame() override { ++frames; }
    std::string name;
    int frames = 0;
};

struct HostFixture : ::testing::Test {
    void SetUp() override { gLog.clear(); }
    Context context;
    Element root{"root"};
    FrameClock clock;
    Scheduler scheduler;
    // Takes the three members above it by reference, so it must be declared after them and is
    // destroyed first.
    Host host{root, clock, scheduler};
};

}  // namespace

TEST_F(HostFixture, FirstActivationRunsCreateShowFirstFrameThenLaterOnesOnlyShow) {
    auto* panel = root.Add<Element>("panel");
    auto* probe = panel->AddBehaviour<Probe>("p");
    panel->SetActive(false);
    host.Start();
    host.Frame(0.016f);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(probe->frames, 0);  // nothing while inactive

    panel->SetActive(true);  // hooks run inside the call
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.create", "p.show"}));
    host.Frame(0.016f);
    host.Frame(0.016f);
    EXPECT_EQ(probe->frames, 2);
    panel->SetActive(false);
    panel->SetActive(true);
    host.Frame(0.016f);
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"p.create", "p.show", "p.first", "p.hide", "p.show"}));
    EXPECT_EQ(probe->frames, 3);
}

TEST_F(HostFixture, StartCreatesEveryActiveControllerBeforeShowingAny) {
    auto* services = root.Add<Element>("services");
    auto* menu = root.Add<Element>("menu");
    menu->SetActive(false);
    menu->AddBehaviour<Probe>("menu");
    services->AddBehaviour<Probe>("a");
    // A service that shows the menu from its onCreate: the menu is created and shown at once.
    struct Shower : Screen {
        Element* target;
        explicit Shower(Element* t) : target(t) {}
        void onCreate() override {
            gLog.push_back("shower.create");
            target->SetActive(true);
        }
        void onShow() override { gLog.push_back("shower.show"); }
    };
    services->AddBehaviour<Shower>(menu);
    services->AddBehaviour<Probe>("b");
    host.Start();
    EXPECT_EQ(gLog,
              (std::vector<std::string>{"a.create", "shower.create", "menu.create", "menu.show",
                                        "b.create", "a.show", "shower.show", "b.show"}));
}

TEST_F(HostFixture, DestroyingChildrenFromAChildsHandlerIsSafeAndHidesThem) {
    auto* list = root.Add<Element>("list");
    host.Start();
    // Added after Start, so its create and show need no further Start or Frame.
    auto* row = list->Add<Element>("row");
    row->AddBehaviour<Probe>("row");
    auto* button = row->Add<Button>("delete");
    button->onClick.Add([&] {
        list->DestroyChildren();
        gLog.push_back("after");  // still inside the destroyed button's handler
    });
    EXPECT_TRUE(button->Click());
    // The row leaves the list and is hidden at once. Just the release of its memory waits, since
    // the handler that is running belongs to its button.
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_EQ(gLog, (std::vector<std::string>{"row.create", "row.show", "row.hide", "after"}));
    host.Frame(0.016f);  // freed between frames
}

TEST_F(HostFixture, ShowingAScreenRefreshesItsChildrenBeforeItsOwnController) {
    auto* screen = root.Add<Element>("screen");
    screen->AddBehaviour<Probe>("screen");
    screen->Add<Element>("label")->AddBehaviour<Probe>("label");
    screen->SetActive(false);
    host.Start();
    screen->SetActive(true);
    // The order follows the tree and not the adding: the screen's probe was added first, yet the
    // label comes before it. A controller can thus rely on its children being ready when it is
    // shown.
    EXPECT_EQ(gLog, (std::vector<std::string>{"label.create", "label.show", "screen.create",
                                              "screen.show"}));
}

// A page list of many items: every item gets its first frame, but frames go only to the items
// on the page in view, and follow the page when it changes; switching an item off from a hook
// still stops its frames at once.
TEST_F(HostFixture, PageListItemsGetFramesOnlyOnThePageInView) {
    // Switches its target off in its frame, before the list's items have theirs.
    struct Switcher : Screen {
        Element* target = nullptr;
        void onFrame() override {
            if (target) target->SetActive(false);
        }
    };
    auto* switcher = root.Add<Element>("first")->AddBehaviour<Switcher>();
    auto* list = root.Add<PageScrollList>("list");
    list->SetAnchors({0, 0}, {1, 1});
    list->itemSize = {400, 400};
    std::vector<Probe*> items;
    for (int i = 0; i < 40; ++i)
        items.push_back(list->content->Add<Element>()->AddBehaviour<Probe>(std::to_string(i)));
    host.Start();
    host.Frame(0.016f);  // laid out
    const int per = list->ItemsPerPage();
    ASSERT_GT(per, 1);
    ASSERT_LT(per, 20);
    for (Probe* p : items) p->frames = 0;
    for (int i = 0; i < 3; ++i) host.Frame(0.016f);
    const auto framed = [&] {
        std::vector<int> on;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->frames > 0) on.push_back(static_cast<int>(i));
        return on;
    };
    std::vector<int> firstPage;
    for (int i = 0; i < per; ++i) firstPage.push_back(i);
    EXPECT_EQ(framed(), firstPage);
    int firsts = 0;
    for (const std::string& entry : gLog) firsts += entry.ends_with(".first");
    EXPECT_EQ(firsts, 40);  // off-page items had theirs too

    list->GoToPage(2);
    list->scrollX = 2 * list->rect.w;  // arrived
    host.Frame(0.016f);                // lays the new page out
    for (Probe* p : items) p->frames = 0;
    for (int i = 0; i < 3; ++i) host.Frame(0.016f);
    std::vector<int> thirdPage;
    for (int i = 2 * per; i < std::min(3 * per, 40); ++i) thirdPage.push_back(i);
    EXPECT_EQ(framed(), thirdPage);

    // A hook that switches an item off: the item has no frame after it, even in that frame.
    Probe* victim = items[2 * per + 1];
    switcher->target = victim->element();
    for (Probe* p : items) p->frames = 0;
    host.Frame(0.016f);
    host.Frame(0.016f);
    EXPECT_EQ(victim->frames, 0);
    EXPECT_EQ(items[2 * per]->frames, 2);
}
