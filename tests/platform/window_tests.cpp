// Windows of the model: handles, the desktop, dialog templates converted from
// dialog units, frame rectangles, clients, observers and what dead handles give.
#include <gtest/gtest.h>

#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "test_resources.h"

namespace {

using namespace pm;
namespace ids = test_resources;

// The display installs itself before main; the model must already serve it then.
const bool modelServedStaticInitialisation = [] {
    // The observer is static so that it outlives the initialiser. The outcome is kept in a
    // constant because no assertion can run before main; a test looks at it later.
    static Observer observer;
    addObserver(&observer);
    setDesktopSize(Size{800, 600});
    bool served = desktopSize() == Size{800, 600};
    removeObserver(&observer);
    return served;
}();

WindowSpec frameSpec(const std::string& title, Handle owner = NullHandle) {
    WindowSpec spec;
    spec.windowClass = WindowClass::Frame;
    spec.text = title;
    spec.owner = owner;
    spec.style = WS_VISIBLE;
    spec.frameFlags = FCF_TITLEBAR;
    return spec;
}

// Unlike the message tests, these need no trace: they ask the model directly or use an observer of
// their own.
class Windows : public ::testing::Test {
  protected:
    headless::Desktop desktop;
};

TEST_F(Windows, ModelIsUsableDuringStaticInitialisation) { EXPECT_TRUE(modelServedStaticInitialisation); }

TEST_F(Windows, DesktopIsHandleOneAndHandlesAreNeverReused) {
    EXPECT_TRUE(isWindow(DesktopHandle));
    EXPECT_EQ(windowClass(DesktopHandle), WindowClass::Desktop);
    EXPECT_EQ(windowRect(DesktopHandle), (Rect{0, 0, 1920, 1080}));

    Handle first = createWindow(frameSpec("first"));
    destroyWindow(first);
    Handle second = createWindow(frameSpec("second"));
    // The reset discards the second window but does not restart the numbering, so a handle kept
    // from before can never mean a later window.
    resetWindowSystem();
    Handle third = createWindow(frameSpec("third"));
    EXPECT_GT(first, DesktopHandle);
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
    EXPECT_FALSE(isWindow(first));
    EXPECT_FALSE(isWindow(second));
    EXPECT_EQ(topLevelWindows(), std::vector<Handle>{third});
}

TEST_F(Windows, CreateWindowNeedsALiveParent) {
    Handle frame = createWindow(frameSpec("frame"));
    destroyWindow(frame);
    WindowSpec child = frameSpec("child");
    child.parent = frame;
    EXPECT_EQ(createWindow(child), NullHandle);
    // A null parent is refused just like a dead one; a top-level window has to name the desktop. A
    // second window of the desktop class is refused as well.
    child.parent = NullHandle;
    EXPECT_EQ(createWindow(child), NullHandle);
    WindowSpec secondDesktop;
    secondDesktop.windowClass = WindowClass::Desktop;
    EXPECT_EQ(createWindow(secondDesktop), NullHandle);
}

TEST_F(Windows, DialogTemplateLoadsAsAFrameWithItsControlsInPixels) {
    // Characters of 7 x 15 pixels do not divide evenly by 4 and 8, so the conversion shows that
    // fractions are cut and not rounded.
    setFontMetrics(FontMetrics{7, 15});
    Handle frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
    ASSERT_NE(frame, NullHandle);

    EXPECT_EQ(windowClass(frame), WindowClass::Frame);
    EXPECT_EQ(windowId(frame), ids::EntryFrame);
    EXPECT_EQ(windowText(frame), "Entry Frame");
    EXPECT_EQ(parentOf(frame), DesktopHandle);
    EXPECT_EQ(ownerOf(frame), NullHandle);
    EXPECT_EQ(frameFlagsOf(frame), FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER);
    EXPECT_FALSE(isVisible(frame)) << "the template's style lacks WS_VISIBLE";
    // x 10 * 7 / 4 = 17 (17.5 cut), y 20 * 15 / 8 = 37 (37.5 cut), 101 * 7 / 4 = 176, 50 * 15 / 8 = 93.
    EXPECT_EQ(windowRect(frame), (Rect{17, 37, 176, 93}));

    std::vector<unsigned> childIds;
    for (Handle child : childrenOf(frame)) childIds.push_back(windowId(child));
    // The children are listed in the order in which the template names them.
    EXPECT_EQ(childIds,
              (std::vector<unsigned>{ids::EntryField, ids::OkButton, ids::Editor, ids::ReadOnlyField,
                                     ids::ReadOnlyEditor, ids::DisabledButton, ids::HiddenLabel,
                                     ids::DropDown, ids::DropDownList, ids::Group}));

    Handle field = childWithId(frame, ids::EntryField);
    EXPECT_EQ(windowClass(field), WindowClass::EntryField);
    EXPECT_EQ(parentOf(field), frame);
    EXPECT_EQ(ownerOf(field), frame);
    // x 3 * 7 / 4 = 5, y 30 * 15 / 8 = 56, 60 * 7 / 4 = 105, 9 * 15 / 8 = 16.
    EXPECT_EQ(windowRect(field), (Rect{5, 56, 105, 16}));
    EXPECT_EQ(windowText(field), "start");
    EXPECT_EQ(textLimit(field), 10u);
    // The text "start" has five characters, so the position behind it is 5. The read-only field
    // below does not ask for this and starts at 0.
    EXPECT_EQ(cursorPosition(field), 5u) << "the template puts the cursor behind the text";
    EXPECT_EQ(presentationFont(field), "10.System Monospaced");
    EXPECT_EQ(foregroundColor(field), (Rgb{0, 255, 0}));
    EXPECT_EQ(backgroundColor(field), std::nullopt);
    EXPECT_TRUE(isVisible(field));
    EXPECT_FALSE(isVisible(childWithId(frame, ids::HiddenLabel)));
    EXPECT_EQ(textLimit(childWithId(frame, ids::ReadOnlyField)), 32u) << "no limit in the template: 32";
    EXPECT_EQ(cursorPosition(childWithId(frame, ids::ReadOnlyField)), 0u);
    EXPECT_EQ(windowClass(childWithId(frame, ids::DropDown)), WindowClass::ComboBox);
    EXPECT_EQ(windowText(childWithId(frame, ids::DropDown)), "choice");
    EXPECT_EQ(windowClass(childWithId(frame, ids::Group)), WindowClass::GroupBox);
    EXPECT_EQ(windowText(childWithId(frame, ids::Group)), "Group");
}

TEST_F(Windows, MissingTemplateOrControlGivesNullHandle) {
    EXPECT_EQ(loadDialog(ids::MissingTemplate, DesktopHandle, NullHandle), NullHandle);
    // A failed load leaves no half-built frame behind.
    EXPECT_TRUE(topLevelWindows().empty());
    Handle frame = loadDialog(ids::EntryFrame, DesktopHandle, NullHandle);
    // No control of the template has this id.
    EXPECT_EQ(childWithId(frame, 4711), NullHandle);
    EXPECT_EQ(childWithId(frame, ids::ClientLabel), NullHandle) << "another template's control";
}

TEST_F(Windows, FrameRectangleAddsBorderTitleBarAndMenuBar) {
    // The five numbers all differ, so each inset can be traced to its parts: title bar 20, menu
    // bar 18, thin border 1, sizing border 5 and dialog border 3.
    setFrameMetrics(FrameMetrics{20, 18, 1, 5, 3});
    const Rect client{100, 50, 300, 200};
    struct Case {
        const char* name;
        std::uint32_t flags;
        Insets insets;
    };
    // The insets are left, right, top and bottom. The title bar and the menu bar add to the top
    // alone: the main window has 5 + 20 + 18 = 43 there. System menu, minimise and maximise
    // buttons take no room of their own.
    const Case cases[] = {
        {"no frame controls", FCF_NOBYTEALIGN, {0, 0, 0, 0}},
        {"thin border", FCF_BORDER, {1, 1, 1, 1}},
        {"sizing border", FCF_SIZEBORDER, {5, 5, 5, 5}},
        {"dialog border", FCF_DLGBORDER, {3, 3, 3, 3}},
        {"title bar alone", FCF_TITLEBAR, {0, 0, 20, 0}},
        {"buttons live in the title bar", FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON, {0, 0, 0, 0}},
        {"titled with thin border", FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER | FCF_TASKLIST, {1, 1, 21, 1}},
        {"main window",
         FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON | FS_SIZEBORDER,
         {5, 5, 43, 5}},
        {"menu without title bar", FCF_MENU | FCF_DLGBORDER, {3, 3, 21, 3}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(frameInsets(row.flags), row.insets) << "case " << row.name;
        // The y coordinate grows upwards from the bottom edge, so the bottom inset moves the
        // origin and the top inset adds height alone. For the main window, y is 50 - 5 = 45 and
        // the height 200 + 43 + 5 = 248.
        Rect expected{client.x - row.insets.left, client.y - row.insets.bottom,
                      client.width + row.insets.left + row.insets.right,
                      client.height + row.insets.top + row.insets.bottom};
        EXPECT_EQ(frameRectFor(row.flags, client), expected) << "case " << row.name;
    }
}

TEST_F(Windows, FrameStyledWithSizingBorderHasTheSizingBorderFlag) {
    WindowSpec spec = frameSpec("sized");
    // The border is asked for through the style and not through the frame flags, and the model
    // must carry it over into the flags.
    spec.style = FS_TASKLIST | FS_NOBYTEALIGN | FS_SIZEBORDER;
    spec.frameFlags = FCF_TITLEBAR | FCF_MENU;
    Handle frame = createWindow(spec);
    EXPECT_EQ(frameFlagsOf(frame), FCF_TITLEBAR | FCF_MENU | FCF_SIZEBORDER);
    // With the default metrics the width is 100 + 2 * 4 = 108 and the height 100 + 2 * 4 + 2 * 22
    // = 152.
    EXPECT_EQ(frameRectFor(frameFlagsOf(frame), Rect{0, 0, 100, 100}), (Rect{-4, -4, 108, 152}));
}

TEST_F(Windows, ClientFillsTheFrameInsideItsInsetsAndFollowsItsSize) {
    WindowSpec spec = frameSpec("with client");
    spec.frameFlags = FCF_TITLEBAR | FCF_MENU | FCF_SIZEBORDER;
    Handle frame = createWindow(spec);
    Handle client = loadDialog(ids::ClientFrame, frame, frame);
    ASSERT_NE(client, NullHandle);
    EXPECT_EQ(parentOf(client), frame);
    EXPECT_EQ(ownerOf(client), frame);
    EXPECT_TRUE(isVisible(client));
    EXPECT_EQ(windowRect(client), (Rect{0, 0, 160, 80})) << "80 x 40 dialog units at 8 x 16";

    // Naming the client does not lay it out; that happens when the frame's size changes.
    setClient(frame, client);
    EXPECT_EQ(clientOf(frame), client);
    EXPECT_EQ(windowRect(client), (Rect{0, 0, 160, 80}))
        << "the client keeps its size until the frame's changes";

    setWindowSize(frame, Size{20, 30});
    // The width left is 20 - 2 * 4 = 12. The height would be 30 - 52 = -22 and is held at 0.
    EXPECT_EQ(windowRect(client), (Rect{4, 4, 12, 0})) << "a frame smaller than its insets leaves no room";

    // The usual way to size a frame for a given client: from 160 x 80 the insets give 168 x 132,
    // and setting that size puts the client back to exactly 160 x 80.
    Rect frameRect = frameRectFor(frameFlagsOf(frame), Rect{0, 0, 160, 80});
    setWindowSize(frame, Size{frameRect.width, frameRect.height});
    EXPECT_EQ(windowRect(frame), (Rect{0, 0, 168, 132})) << "sizing border 4, title bar and menu bar 22 each";
    EXPECT_EQ(windowRect(client), (Rect{4, 4, 160, 80}));

    // The client's rectangle is relative to its frame, so a new position with the same size
    // changes nothing in it.
    setWindowRect(frame, Rect{30, 40, 168, 132});
    EXPECT_EQ(windowRect(client), (Rect{4, 4, 160, 80})) << "moving the frame leaves the client in place";
    EXPECT_EQ(topLevelWindows(), std::vector<Handle>{frame}) << "the client is no top-level window";
}

// Records what observers are told, as one trace.
class RecordingObserver : public Observer {
  public:
    void windowCreated(Handle window) override { add("created", window); }
    void windowDestroyed(Handle window) override { add("destroyed", window); }
    void windowChanged(Handle window, Change change) override {
        // The names are looked up by the enumerator's value, so they must stand in the order of
        // Change and cover all its values.
        static const char* const names[] = {"text",  "visibility", "geometry", "cursor",   "menu",
                                            "focus", "activation", "client",   "textlimit"};
        add(names[static_cast<int>(change)], window);
    }
    void queueChanged() override { trace += trace.empty() ? "queue" : " queue"; }

    // Hands over the trace and leaves it empty, so that the next comparison starts anew.
    std::string take() { return std::exchange(trace, std::string{}); }
    // Handles are never reused and depend on what ran before, so absolute numbers could not be
    // compared. Relative to the base, the next window created is 1.
    Handle base = NullHandle;  // handles are traced relative to it

  private:
    void add(const char* what, Handle window) {
        if (!trace.empty()) trace += ' ';
        trace += std::string(what) + "(" + std::to_string(window - base) + ")";
    }
    std::string trace;
};

TEST_F(Windows, ObserversAreToldOfCreationChangesAndTheQueue) {
    RecordingObserver observer;
    // This window is made before the observer is registered, so it is not in the trace. It also
    // stays open throughout, so destroying the other frame posts no quit that would show up as a
    // queue change.
    observer.base = createWindow(frameSpec("base"));
    addObserver(&observer);
    // If the second registration counted, each event would be traced twice.
    addObserver(&observer);  // once is enough

    Handle frame = loadDialog(ids::ClientFrame, DesktopHandle, NullHandle);
    Handle label = childWithId(frame, ids::ClientLabel);
    // The frame is created before its one control, while the destruction below goes the other way
    // round.
    EXPECT_EQ(observer.take(), "created(1) created(2)");

    setWindowText(label, "changed");
    // Setting the same value again is no change, so each of the three pairs of calls leaves one
    // entry.
    setWindowText(label, "changed");
    showWindow(frame, false);
    showWindow(frame, false);
    setWindowRect(frame, Rect{1, 2, 3, 4});
    setWindowRect(frame, Rect{1, 2, 3, 4});
    postMessage(frame, WM_COMMAND, 1);
    EXPECT_EQ(observer.take(), "text(2) visibility(1) geometry(1) queue");

    destroyWindow(frame);
    EXPECT_EQ(observer.take(), "destroyed(2) destroyed(1)");

    // The observer is local to the test and has to be removed while it still exists.
    removeObserver(&observer);
    createWindow(frameSpec("unobserved"));
    EXPECT_EQ(observer.take(), "");
}

TEST_F(Windows, DeadOrNullHandleGivesEmptyResults) {
    Handle dead = createWindow(frameSpec("dead"));
    destroyWindow(dead);
    // A WM_QUIT left in the queue would be found by the peekMessage at the end of the first round,
    // which expects nothing.
    desktop.settle();  // takes the WM_QUIT that the last window's end posted
    // The three handles stand for no window, one that has been destroyed and a number that was
    // never given out; all of them must behave alike.
    for (Handle handle : {NullHandle, dead, Handle{0xFFFFFFFF}}) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(isWindow(handle));
        EXPECT_EQ(parentOf(handle), NullHandle);
        EXPECT_EQ(ownerOf(handle), NullHandle);
        EXPECT_EQ(windowId(handle), 0u);
        EXPECT_TRUE(childrenOf(handle).empty());
        EXPECT_EQ(childWithId(handle, 1), NullHandle);
        EXPECT_EQ(windowText(handle), "");
        EXPECT_FALSE(setWindowText(handle, "text"));
        EXPECT_EQ(windowStyle(handle), 0u);
        EXPECT_EQ(frameFlagsOf(handle), 0u);
        EXPECT_EQ(presentationFont(handle), "");
        EXPECT_EQ(foregroundColor(handle), std::nullopt);
        EXPECT_EQ(windowRect(handle), Rect{});
        // The calls without a result are made for their lack of effect: they must not crash, and
        // the queries after them must still give empty values.
        setWindowRect(handle, Rect{1, 1, 1, 1});
        setWindowSize(handle, Size{1, 1});
        showWindow(handle, true);
        EXPECT_FALSE(isVisible(handle));
        // The desktop is a live window, so it is the dead frame that makes this call do nothing.
        setClient(handle, DesktopHandle);
        EXPECT_EQ(clientOf(handle), NullHandle);
        EXPECT_EQ(textLimit(handle), 0u);
        setTextLimit(handle, 5);
        EXPECT_FALSE(isReadOnly(handle));
        setCursorPosition(handle, 3);
        EXPECT_EQ(cursorPosition(handle), 0u);
        mleDeleteAll(handle);
        mleAddLine(handle, 1, "line");
        // A failed import or export gives -1, which cannot be mistaken for a count of 0.
        EXPECT_EQ(mleImport(handle, "/dev/null"), -1);
        EXPECT_EQ(mleExport(handle, "/dev/null"), -1);
        EXPECT_FALSE(loadMenu(handle, ids::Menu));
        EXPECT_TRUE(menuOf(handle).empty());
        EXPECT_FALSE(chooseMenuItem(handle, ids::OpenItem));
        initMenu(handle, ids::FilePullDown);
        setFocus(handle);
        EXPECT_EQ(focusWindow(), NullHandle);
        EXPECT_FALSE(startTimer(handle, 1, 10));
        EXPECT_FALSE(stopTimer(handle, 1));
        // This procedure would handle anything, so the false from sendMessage below shows that it
        // was not installed or not called.
        setWindowProcedure(handle, [](const Message&) { return true; });
        postMessage(handle, WM_COMMAND);
        EXPECT_FALSE(sendMessage(handle, WM_COMMAND));
        clickButton(handle);
        EXPECT_EQ(typeText(handle, "x"), 0u);
        EXPECT_FALSE(userEditedText(handle, "x", 1));
        userClose(handle);
        destroyWindow(handle);
        Message message;
        // Neither the post, the click nor the close above may leave a message behind for a window
        // that does not exist.
        EXPECT_FALSE(peekMessage(message));
    }
    // Loading refuses a dead parent even when the template exists.
    EXPECT_EQ(loadDialog(ids::EntryFrame, dead, NullHandle), NullHandle);
}

}  // namespace
