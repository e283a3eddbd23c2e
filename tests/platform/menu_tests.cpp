// Menus: the tree a frame gets from a menu template, which items can be
// chosen, and WM_INITMENU when a pull-down opens.
#include <gtest/gtest.h>

#include "tests/support/message_trace.h"
#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "test_resources.h"

namespace {

using namespace pm;
namespace ids = test_resources;

// The frame is built from a specification that asks for a menu but names no template, so it starts
// with an empty one and each test loads the menu it needs.
class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowSpec spec;
        spec.text = "Menu Frame";
        spec.frameFlags = FCF_TITLEBAR | FCF_MENU;
        frame = createWindow(spec);
        trace.watch(frame, "frame");
    }

    headless::Desktop desktop;
    MessageTrace trace;
    Handle frame = NullHandle;
};

// The tree is checked first by position at the top level, then by id at any depth: "One" is found
// although it lies inside "Recent", which lies inside "File". The texts keep their tilde, while
// the desktop's helper takes the plain names.
TEST_F(Menus, MenuTemplateGivesTheTreeWithCheckMarksAndGreyedItems) {
    EXPECT_TRUE(menuOf(frame).empty());
    ASSERT_TRUE(loadMenu(frame, ids::Menu));
    std::vector<MenuItem> menu = menuOf(frame);
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].text, "~File");
    EXPECT_TRUE(menu[0].isPullDown);
    ASSERT_EQ(menu[0].items.size(), 3u);
    EXPECT_FALSE(menu[0].items[0].isPullDown);

    struct Case {
        unsigned id;
        const char* text;
        bool checked, disabled, isPullDown;
    };
    const Case cases[] = {
        {ids::OpenItem, "~Open", false, false, false},
        {ids::SaveItem, "~Save", false, true, false},
        {ids::RecentPullDown, "~Recent", false, false, true},
        {ids::RecentOneItem, "~One", false, false, false},
        {ids::HexItem, "~Hex", true, false, false},
        {ids::HelpPullDown, "~Help", false, true, true},
    };
    for (const Case& row : cases) {
        const MenuItem* item = findMenuItem(menu, row.id);
        // This has to be an ASSERT, since the lines below follow the pointer and an id that is not
        // found gives null.
        ASSERT_NE(item, nullptr) << "item " << row.id;
        EXPECT_EQ(item->text, row.text) << "item " << row.id;
        EXPECT_EQ(item->checked, row.checked) << "item " << row.id;
        EXPECT_EQ(item->disabled, row.disabled) << "item " << row.id;
        EXPECT_EQ(item->isPullDown, row.isPullDown) << "item " << row.id;
    }
    EXPECT_EQ(findMenuItem(menu, 4711), nullptr);
}

// A load that fails must not have cleared the old menu on the way, so the three top-level entries
// are counted again afterwards.
TEST_F(Menus, MissingMenuLeavesTheFrameAsItWas) {
    ASSERT_TRUE(loadMenu(frame, ids::Menu));
    EXPECT_FALSE(loadMenu(frame, ids::MissingTemplate));
    EXPECT_EQ(menuOf(frame).size(), 3u);
    WindowSpec controlSpec;
    controlSpec.windowClass = WindowClass::EntryField;
    controlSpec.parent = frame;
    Handle control = createWindow(controlSpec);
    EXPECT_FALSE(loadMenu(control, ids::Menu)) << "only a frame has a menu";
}

// The whole path counts, not just the item: "About" is refused because the pull-down above it is
// greyed. A pull-down itself can be opened but not chosen, and an unknown id is refused in the
// same way.
TEST_F(Menus, OnlyAnEnabledItemOnAnEnabledPathCanBeChosen) {
    loadMenu(frame, ids::Menu);
    struct Case {
        const char* name;
        unsigned id;
        bool chosen;
    };
    const Case cases[] = {
        {"enabled item", ids::OpenItem, true},
        {"checked item", ids::HexItem, true},
        {"item in a nested pull-down", ids::RecentOneItem, true},
        {"greyed item", ids::SaveItem, false},
        {"item under a greyed pull-down", ids::AboutItem, false},
        {"pull-down", ids::FilePullDown, false},
        {"unknown id", 4711, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(chooseMenuItem(frame, row.id), row.chosen) << "case " << row.name;
        // The command is read from the trace only after the desktop has settled, unlike the menu
        // opening in the next test, which is checked at once.
        desktop.settle();
        std::string expected = row.chosen ? "frame.command(" + std::to_string(row.id) + ",menu)" : "";
        // Taking the trace in every row also empties it, so no row sees the command of the one
        // before.
        EXPECT_EQ(trace.take(), expected) << "case " << row.name;
    }
}

TEST_F(Menus, OpeningAPullDownSendsInitMenuWithItsId) {
    loadMenu(frame, ids::Menu);
    initMenu(frame, ids::ViewPullDown);
    EXPECT_EQ(trace.take(), "frame.initmenu(320)") << "sent, not posted";
    initMenu(frame, ids::HelpPullDown);
    initMenu(frame, ids::OpenItem);
    initMenu(frame, 4711);
    EXPECT_EQ(trace.take(), "") << "a greyed pull-down, an item and an unknown id do not open";
}

// The helper opens each pull-down from the outside in, then chooses, and it finds the same path
// when only an id is given: 321 first opens 320.
TEST_F(Menus, HeadlessDesktopOpensThePathThenChooses) {
    loadMenu(frame, ids::Menu);
    EXPECT_TRUE(desktop.chooseMenuItem(frame, std::vector<std::string>{"File", "Recent", "One"}));
    EXPECT_EQ(trace.take(), "frame.initmenu(310) frame.initmenu(313) frame.command(314,menu)");
    EXPECT_TRUE(desktop.chooseMenuItem(frame, ids::HexItem));
    EXPECT_EQ(trace.take(), "frame.initmenu(320) frame.command(321,menu)");
    EXPECT_FALSE(desktop.chooseMenuItem(frame, ids::SaveItem));
    EXPECT_EQ(trace.take(), "frame.initmenu(310)") << "the pull-down opens, the greyed item cannot be chosen";
    // Neither attempt opens anything: "Help" is greyed, and with the unknown label "Close" not
    // even "File" is opened, so the labels are resolved before the first pull-down opens.
    EXPECT_FALSE(desktop.chooseMenuItem(frame, ids::AboutItem));
    EXPECT_FALSE(desktop.chooseMenuItem(frame, std::vector<std::string>{"File", "Close"}));
    EXPECT_EQ(trace.take(), "");
    // Opening a nested pull-down opens the one around it first, 310 before 313.
    desktop.openPullDown(frame, ids::RecentPullDown);
    EXPECT_EQ(trace.take(), "frame.initmenu(310) frame.initmenu(313)");
}

}  // namespace
