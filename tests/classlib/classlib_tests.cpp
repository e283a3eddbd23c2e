// The class library on the real window-system model, driven through the
// headless desktop: handler order, the frame's own handler, close and quit,
// activation and focus hooks, the control wrappers, the editor's file format
// and the exceptions for what is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "classlib_fixture.h"
#include "platform/classlib/iapp.h"
#include "platform/classlib/icontrols.h"
#include "platform/classlib/iexcept.h"
#include "platform/classlib/iframe.h"
#include "platform/classlib/ihandlers.h"
#include "platform/classlib/imenu.h"
#include "platform/crt/calendar.h"
#include "test_resources.h"

using namespace classlibtest;
using namespace testresources;

namespace {

// The menuBar flag makes a frame load the menu that has the frame's own id. MainFrame has such a
// menu; a frame created with this style and id 257 throws, as a later test checks.
const IFrameWindow::Style mainFrameStyle = IFrameWindow::windowList | IFrameWindow::sizingBorder |
                                           IFrameWindow::titleBar | IFrameWindow::systemMenu |
                                           IFrameWindow::menuBar;

// A frame that records its activation hooks and its close requests.
class WatchedFrame : public IFrameWindow, public IFrameHandler {
  public:
    // The window exists as soon as the IFrameWindow base is built, but the handler is attached
    // only in the body. By then trace and name are set, so no hook can use them too early.
    WatchedFrame(std::string& traceOut, std::string frameName)
        : IFrameWindow(IResourceId(FormTemplate)), trace(traceOut), name(std::move(frameName)) {
        IFrameHandler::handleEventsFor(this);
    }
    Boolean onActivated(IFrameEvent&) override { return record("+"); }
    Boolean onDeactivated(IFrameEvent&) override { return record("-"); }
    // Only records, then leaves the decision to the base, so watching a frame does not change how
    // it closes.
    Boolean closed(IFrameEvent& event) override {
        record("X");
        return IFrameHandler::closed(event);
    }

  private:
    // The true result ends the event at the two activation hooks; closed() ignores it.
    Boolean record(const char* what) {
        trace += name + what + " ";
        return true;
    }
    std::string& trace;
    std::string name;
};

// Binary mode keeps CR, LF and the end-of-file mark 0x1A as they are on disk. A file that cannot
// be opened reads as an empty string.
std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the caller goes on.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// ---- Handler lists ----

TEST_F(ClasslibTest, EventGoesFrontToBackSkippingDisabledAndEndsAtTheFirstTrue) {
    IFrameWindow form{IResourceId(FormTemplate)};
    Recorder last(trace, "D", WM_COMMAND, true);
    Recorder answering(trace, "A", WM_COMMAND, true);
    Recorder disabled(trace, "B", WM_COMMAND, true);
    Recorder first(trace, "C", WM_COMMAND, false);
    // Each newly attached handler goes to the front, so the order of dispatch is C, B, A, D. C
    // answers false and passes the event on, B is disabled and skipped, A answers true, and D
    // never sees it.
    last.handleEventsFor(&form);
    answering.handleEventsFor(&form);
    disabled.handleEventsFor(&form);
    first.handleEventsFor(&form);
    disabled.disable();

    desktop.press(form.handle(), FormButton);

    EXPECT_EQ(trace, "C:C11 A:C11 ");
}

TEST_F(ClasslibTest, EventCarriesTheWindowObjectOfItsHandle) {
    IFrameWindow form{IResourceId(FormTemplate)};
    struct WindowCheck : IHandler {
        IWindow* seen = nullptr;
        Boolean dispatch(IEvent& event) override {
            if (event.eventId() == WM_COMMAND) seen = event.window();
            return false;
        }
    } check;
    check.handleEventsFor(&form);

    desktop.press(form.handle(), FormButton);

    // Compares addresses: the event must carry this very C++ object, not another wrapper for the
    // same handle.
    EXPECT_EQ(check.seen, &form);
}

TEST_F(ClasslibTest, HandlerDetachedDuringDispatchGetsNothingMore) {
    IFrameWindow form{IResourceId(FormTemplate)};
    Recorder behind(trace, "B", WM_COMMAND);
    struct Detacher : IHandler {
        std::string& trace;
        IWindow* window;
        IHandler* other;
        Detacher(std::string& traceOut, IWindow* target, IHandler* victim)
            : trace(traceOut), window(target), other(victim) {}
        Boolean dispatch(IEvent& event) override {
            if (event.eventId() != WM_COMMAND) return false;
            trace += "D:" + tokenFor(event) + " ";
            // The handler removed here is the next one in line, and the statement after it removes
            // the running handler itself. The walk through the list must survive both and still
            // reach L. The second press then finds only L.
            other->stopHandlingEventsFor(window);
            stopHandlingEventsFor(window);
            return false;
        }
    };
    Recorder last(trace, "L", WM_COMMAND);
    last.handleEventsFor(&form);
    behind.handleEventsFor(&form);
    Detacher detacher(trace, &form, &behind);
    detacher.handleEventsFor(&form);

    desktop.press(form.handle(), FormButton);
    desktop.press(form.handle(), FormButton);

    EXPECT_EQ(trace, "D:C11 L:C11 L:C11 ");
}

TEST_F(ClasslibTest, HandlerDestroyedWithItsWindowObjectIsDetached) {
    IFrameWindow form{IResourceId(FormTemplate)};
    Recorder stays(trace, "S", WM_COMMAND);
    stays.handleEventsFor(&form);
    {
        // This handler stands in front of S and goes out of scope while still attached. Its
        // destructor has to take it off the form's list, or the press below would call a dead
        // object.
        Recorder gone(trace, "G", WM_COMMAND);
        gone.handleEventsFor(&form);
    }

    desktop.press(form.handle(), FormButton);

    EXPECT_EQ(trace, "S:C11 ");
}

TEST_F(ClasslibTest, WindowDestroyedInsideItsHandlerIsOfferedToNoFurtherHandler) {
    // The window object frees itself in its own command hook, after its close.
    struct SelfClosing : IFrameWindow, ICommandHandler {
        std::string& trace;
        explicit SelfClosing(std::string& traceOut)
            : IFrameWindow(IResourceId(FormTemplate)), trace(traceOut) {}
        Boolean onCommand(ICommandEvent& event) override {
            trace += "S:C" + std::to_string(event.commandId()) + " ";
            // sendEvent returns only after the close has been handled, so the window is already
            // gone when the object deletes itself.
            sendEvent(WM_CLOSE);
            // From here on no member may be touched. The false result would normally offer the
            // event to the next handler, which is what the dispatcher must not do once the window
            // is gone.
            delete this;
            return false;
        }
    };
    // Allocated with new because the object deletes itself in onCommand. A local variable would be
    // destroyed twice.
    auto* window = new SelfClosing(trace);
    // Taken now because the window pointer dangles after the press, while the handle can still be
    // asked about.
    pm::Handle handle = window->handle();
    Recorder behind(trace, "B", WM_COMMAND);
    behind.handleEventsFor(window);
    // Attached last and so called first, ahead of B. B's absence from the trace therefore shows
    // that dispatch stopped.
    window->ICommandHandler::handleEventsFor(window);

    desktop.press(handle, FormButton);

    EXPECT_EQ(trace, "S:C11 ");
    EXPECT_FALSE(desktop.isOpen(handle));
    EXPECT_TRUE(desktop.quitPosted());
}

// ---- The frame's own handler ----

TEST_F(ClasslibTest, UnhandledCommandPassesFromFrameToItsClient) {
    IFrameWindow frame(IResourceId(MainFrame), IWindow::desktopWindow(), nullptr, IRectangle(),
                       mainFrameStyle, "Main");
    IFrameWindow client(IResourceId(ClientTemplate), &frame, &frame);
    frame.setClient(&client);
    Recorder onFrame(trace, "F", WM_COMMAND);
    Recorder onClient(trace, "K", WM_COMMAND);
    onFrame.handleEventsFor(&frame);
    onClient.handleEventsFor(&client);

    // The menu command starts at the frame. F answers false, so it goes on to the client, which
    // gives "F:C402 K:C402".
    ASSERT_TRUE(desktop.chooseMenuItem(frame.handle(), OpenItem));
    // A button in the client sends its command to the client alone. It does not travel back up to
    // the frame, so the trace gains only "K:C21".
    desktop.press(client.handle(), ClientButton);

    EXPECT_EQ(trace, "F:C402 K:C402 K:C21 ");
    EXPECT_EQ(frame.client(), &client);
    EXPECT_TRUE(frame.isValid());
    EXPECT_TRUE(client.isValid());
}

TEST_F(ClasslibTest, CommandHandledOnTheFrameDoesNotReachTheClient) {
    IFrameWindow frame(IResourceId(MainFrame), IWindow::desktopWindow(), nullptr, IRectangle(),
                       mainFrameStyle, "Main");
    IFrameWindow client(IResourceId(ClientTemplate), &frame, &frame);
    frame.setClient(&client);
    // The true result is the only thing that matters here compared with the test above: it ends
    // the command before the frame can forward it.
    Recorder onFrame(trace, "F", WM_COMMAND, true);
    Recorder onClient(trace, "K", WM_COMMAND);
    onFrame.handleEventsFor(&frame);
    onClient.handleEventsFor(&client);

    ASSERT_TRUE(desktop.chooseMenuItem(frame.handle(), ExitItem));

    EXPECT_EQ(trace, "F:C403 ");
}

TEST_F(ClasslibTest, CommandOfAFrameWithoutClientEndsThere) {
    IFrameWindow form{IResourceId(FormTemplate)};
    Recorder onForm(trace, "F", WM_COMMAND);
    onForm.handleEventsFor(&form);

    // The recorder answers false and there is no client to forward to, yet the result is true: the
    // frame itself counts the command as handled. The form must also stay open.
    EXPECT_TRUE(form.sendEvent(WM_COMMAND, FormButton));
    EXPECT_EQ(trace, "F:C11 ");
    EXPECT_TRUE(form.isValid());
}

TEST_F(ClasslibTest, CloseDestroysAndQuitComesWithTheLastTopLevelWindow) {
    WatchedFrame first(trace, "A");
    WatchedFrame second(trace, "B");
    IFrameWindow owned(IResourceId(FormTemplate), &first);

    // Two requests, but the trace holds a single "AX": the second one must not reach the closed()
    // hook again.
    first.close();
    first.close();
    desktop.settle();
    EXPECT_FALSE(first.isValid());
    EXPECT_FALSE(desktop.quitPosted());

    // The second frame is still open, so closing this window must not post the quit either.
    owned.close();
    desktop.settle();
    EXPECT_FALSE(desktop.quitPosted());

    desktop.close(second.handle());
    EXPECT_FALSE(second.isValid());
    EXPECT_TRUE(desktop.quitPosted());

    // A close on an object whose window is gone must do nothing, so no further X appears in the
    // trace.
    first.close();
    desktop.settle();
    EXPECT_EQ(trace, "AX BX ");
}

TEST_F(ClasslibTest, RunReturnsOnceTheLastWindowHasClosed) {
    IFrameWindow form{IResourceId(FormTemplate)};
    // The close is requested before run() because the test gets control back only when the loop
    // ends, and closing this last window is what ends it.
    form.close();

    ICurrentApplication::current().run();

    EXPECT_FALSE(form.isValid());
    EXPECT_TRUE(desktop.quitPosted());
}

TEST_F(ClasslibTest, DeadWindowObjectDoesNothingAndReadsEmpty) {
    IFrameWindow form{IResourceId(FormTemplate)};
    IEntryField field(FormEntryField, &form);
    Recorder recorder(trace, "R", WM_COMMAND);
    recorder.handleEventsFor(&form);
    // Destroying the form takes its controls along, so the wrapper for the entry field becomes
    // invalid too, though nobody closed it directly.
    desktop.close(form.handle());

    EXPECT_FALSE(field.isValid());
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(form.size(), ISize());
    EXPECT_FALSE(form.sendEvent(WM_COMMAND, FormButton));
    // On a dead window these calls must neither throw nor break the chain, since each one returns
    // the object for the next.
    form.postEvent(WM_COMMAND, FormButton).show().setFocus();
    field.setText("late");
    desktop.settle();
    // Built by hand and given straight to dispatch(), this event bypasses the window system. The
    // recorder is still attached, so the empty trace shows that the window object itself refuses
    // to pass events on.
    IEvent event(&form, WM_COMMAND, FormButton, 0);
    EXPECT_FALSE(form.dispatch(event));
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(form.isVisible());
}

// ---- Activation, focus and menu hooks ----

TEST_F(ClasslibTest, ActivationHooksFollowFocus) {
    WatchedFrame first(trace, "A");
    WatchedFrame second(trace, "B");

    // Activation comes with the focus, even while the frame is hidden; show() then adds no second
    // "A+". When the focus moves, the old frame's hook runs before the new one's, as in "A- B+".
    first.setFocus().show();
    second.setFocus().show();
    desktop.activate(first.handle());

    EXPECT_EQ(trace, "A+ A- B+ B- A+ ");
    EXPECT_TRUE(first.isVisible());
}

TEST_F(ClasslibTest, FocusAndMenuHandlersSeeTheirNotifications) {
    IFrameWindow frame(IResourceId(MainFrame), IWindow::desktopWindow(), nullptr, IRectangle(),
                       mainFrameStyle, "Main");
    IFrameWindow form{IResourceId(FormTemplate)};
    // Both bases bring their own handleEventsFor, so the calls below must name the base they mean.
    // Each hook answers false, which leaves the event to whatever comes after it.
    struct Hooks : IFocusHandler, IMenuHandler {
        std::string& trace;
        explicit Hooks(std::string& traceOut) : trace(traceOut) {}
        Boolean onGotFocus(IControlEvent& event) override { return record("got", event.controlId()); }
        Boolean onLostFocus(IControlEvent& event) override { return record("lost", event.controlId()); }
        Boolean onSubmenuShowing(IMenuEvent&, ISubmenu& submenu) override {
            return record("menu", submenu.id());
        }
        Boolean record(const char* what, unsigned long id) {
            trace += what + std::to_string(id) + " ";
            return false;
        }
    } hooks(trace);
    hooks.IFocusHandler::handleEventsFor(&form);
    hooks.IMenuHandler::handleEventsFor(&frame);

    desktop.focus(desktop.control(form.handle(), FormEntryField));
    // Moving the focus gives two notifications, the loss first: "lost10" and then "got11".
    desktop.focus(desktop.control(form.handle(), FormButton));
    desktop.openPullDown(frame.handle(), FilePullDown);

    EXPECT_EQ(trace, "got10 lost10 got11 menu401 ");
}

// ---- Frames: creation, geometry ----

TEST_F(ClasslibTest, FrameFromStyleIsHiddenAtItsRectangleWithTitleAndMenu) {
    IFrameWindow frame(IResourceId(MainFrame), IWindow::desktopWindow(), nullptr, IRectangle(10, 20, 110, 70),
                       mainFrameStyle, "Main");

    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.text(), "Main");
    // The rectangle is given by its corners, so 10, 20, 110, 70 is a frame 100 wide and 50 high.
    // The frame must keep it without any adjustment.
    EXPECT_EQ(frame.rect(), IRectangle(10, 20, 110, 70));
    EXPECT_EQ(frame.id(), MainFrame);
    EXPECT_EQ(frame.parent(), IWindow::desktopWindow());
    EXPECT_EQ(pm::frameFlagsOf(frame.handle()) & pm::FCF_MENU, pm::FCF_MENU);
    // Two more style flags reach the window itself: windowList becomes FS_TASKLIST and
    // sizingBorder becomes FS_SIZEBORDER.
    EXPECT_EQ(pm::windowStyle(frame.handle()) & (pm::FS_TASKLIST | pm::FS_SIZEBORDER),
              pm::FS_TASKLIST | pm::FS_SIZEBORDER);
    // An ASSERT, because the next line reads element 0 and must not run on an empty menu.
    ASSERT_EQ(pm::menuOf(frame.handle()).size(), 1u);
    EXPECT_EQ(pm::menuOf(frame.handle())[0].id, FilePullDown);
}

TEST_F(ClasslibTest, FrameSizedToItsClientThroughFrameRectFor) {
    // Default metrics: title bar 22, menu bar 22, sizing border 4.
    IFrameWindow frame(IResourceId(MainFrame), IWindow::desktopWindow(), nullptr, IRectangle(),
                       mainFrameStyle, "Main");
    IFrameWindow client(IResourceId(ClientTemplate), &frame, &frame);
    frame.setClient(&client);
    ISize clientSize = client.size();
    // The numbers below hold only for a client of this size, so the test stops here if the
    // template differs.
    ASSERT_EQ(clientSize, ISize(200, 80));

    // The border adds 4 on each side. Above the client come the two bars and the border, 80 + 22 +
    // 22 + 4 = 128, so the frame measures 208 by 132.
    IRectangle frameRect = frame.frameRectFor(IRectangle(IPoint(0, 0), IPoint(200, 80)));
    EXPECT_EQ(frameRect, IRectangle(-4, -4, 204, 128));
    // Only the size is used, so the frame stays at 0, 0. Its client then starts at 4, 4 and is
    // again 200 by 80.
    frame.sizeTo(frameRect.size());

    EXPECT_EQ(frame.rect(), IRectangle(0, 0, 208, 132));
    EXPECT_EQ(client.rect(), IRectangle(4, 4, 204, 84));
}

// ---- Controls ----

TEST_F(ClasslibTest, EntryFieldCutsToItsLimitAndTypingStopsThere) {
    IFrameWindow form{IResourceId(FormTemplate)};
    IEntryField field(FormEntryField, &form);
    EXPECT_EQ(field.parent(), &form);
    EXPECT_EQ(field.limit(), FormEntryLimit);
    EXPECT_FALSE(field.isReadOnly());

    // Ten letters against the template's limit of 8: setText cuts the rest off without an error.
    field.setText("ABCDEFGHIJ");
    EXPECT_EQ(field.text(), "ABCDEFGH");

    // The field is emptied so that all ten places are free. Of the twelve characters typed, ten
    // are accepted and the last two are dropped.
    field.setLimit(10).setText(IString(""));
    EXPECT_EQ(desktop.type(field.handle(), "0123456789AB"), 10u);
    EXPECT_EQ(field.text(), "0123456789");
}

TEST_F(ClasslibTest, EntryFieldSetToTheTextItShowsChangesNothing) {
    IFrameWindow form{IResourceId(FormTemplate)};
    IEntryField field(FormEntryField, &form);
    struct TextChanges : pm::Observer {
        int count = 0;
        void windowChanged(pm::Handle, pm::Change change) override { count += change == pm::Change::Text; }
    } changes;
    // Registered after the form is built, so texts set during creation are not counted.
    pm::addObserver(&changes);

    // The template already gives the field the text "start", so neither the plain string nor the
    // IString may cause a change.
    field.setText("start");
    field.setText(IString("start"));
    int afterEqual = changes.count;
    // The counter-check: a different text is reported once, which proves that the observer was
    // working when it counted nothing.
    field.setText("other");
    // The observer is a local object and must be removed before it goes out of scope.
    pm::removeObserver(&changes);

    EXPECT_EQ(afterEqual, 0);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(field.text(), "other");
}

TEST_F(ClasslibTest, WrapperStandsForTheControlOfItsId) {
    IFrameWindow form{IResourceId(FormTemplate)};
    // Creates no new control. The wrapper looks up the button that the template made, hence the
    // equal handles below.
    IPushButton button(FormButton, &form);
    EXPECT_EQ(button.text(), "Apply");
    EXPECT_EQ(button.id(), FormButton);
    EXPECT_EQ(button.handle(), desktop.control(form.handle(), FormButton));
}

class EditorTest : public ClasslibTest {
  protected:
    void SetUp() override {
        // The test's name is part of the folder name, so the editor tests of one run do not touch
        // each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("classlib-editor-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string pathOf(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    // The form must be declared before the editor, whose constructor looks up its control in it.
    // Both are built before SetUp runs, on the desktop that the base class already holds.
    IFrameWindow form{IResourceId(FormTemplate)};
    IMultiLineEdit editor{FormEditor, &form};
};

TEST_F(EditorTest, AddLineCountsFromZeroAndAppendsPastTheEnd) {
    // Line numbers refer to the text at that moment: "first" pushes "second" down, 99 lies past
    // the end and appends, and "middle" goes between the first two.
    editor.addLine("second", 0).addLine("first", 0).addLine("last", 99).addLine("middle", 1);
    EXPECT_EQ(editor.text(), "first\nmiddle\nsecond\nlast\n");

    editor.removeAll();
    EXPECT_EQ(editor.text(), "");
}

TEST_F(EditorTest, ImportInsertsAtTheCursorDroppingEndOfFileMarks) {
    writeFile(pathOf("in.dat"), "one\r\ntwo\x1A\r\nthree\x1A");
    editor.addLine("AB", 0);
    editor.setCursorPosition(1);

    // The file has 17 bytes. Two CRs and two end-of-file marks are dropped, which leaves 13
    // characters, and that is the count returned. The cursor moves from 1 to 14, just behind the
    // inserted text.
    EXPECT_EQ(editor.importFromFile(pathOf("in.dat").c_str()), 13u);

    EXPECT_EQ(editor.text(), "Aone\ntwo\nthreeB\n");
    EXPECT_EQ(editor.cursorPosition(), 14u);
}

TEST_F(EditorTest, ExportWritesCrLfAndOneEndOfFileMark) {
    editor.addLine("one", 0).addLine("two", 1);

    // The result counts bytes in the file, not characters in the editor: 5 for each line with its
    // CR and LF, plus 1 for the mark.
    EXPECT_EQ(editor.exportToFile(pathOf("out.dat").c_str()), 11);

    EXPECT_EQ(fileBytes(folder / "out.dat"), "one\r\ntwo\r\n\x1A");
}

TEST_F(EditorTest, ExportOfAnEmptyEditorLeavesTheFileAsItWas) {
    writeFile(pathOf("out.dat"), "kept");

    // With nothing to write, the file must not even be opened for writing, since that would empty
    // it.
    EXPECT_EQ(editor.exportToFile(pathOf("out.dat").c_str()), 0);

    EXPECT_EQ(fileBytes(folder / "out.dat"), "kept");
}

TEST_F(EditorTest, ExportThatCannotWriteIsNegative) {
    editor.addLine("one", 0);
    // Export does not create folders, so this path cannot be opened. Failure is told by the sign
    // of the result, whereas import throws.
    EXPECT_LT(editor.exportToFile(pathOf("missing/out.dat").c_str()), 0);
}

TEST_F(EditorTest, ImportOfAMissingFileThrowsNamingFopenAndInsertsNothing) {
    editor.addLine("kept", 0);
    std::string path = pathOf("absent.dat");
    try {
        editor.importFromFile(path.c_str());
        FAIL() << "no exception";
    } catch (const IAccessError& error) {
        EXPECT_EQ(std::string(error.text()), "fopen failed on " + path);
    }
    // A folder exists but cannot be read as a file, and must give the same exception. The text is
    // checked after both attempts.
    EXPECT_THROW(editor.importFromFile(folder.string().c_str()), IAccessError);
    EXPECT_EQ(editor.text(), "kept\n");
}

// ---- Exceptions for what is missing ----

struct MissingCase {
    const char* name;
    // Receives a live form, so a case can fail on the missing item alone and not for want of a
    // parent.
    std::function<void(IFrameWindow& form)> action;
    const char* message;
};

TEST_F(ClasslibTest, MissingResourcesControlsAndNullWindowsThrowNamingThem) {
    IFrameWindow form{IResourceId(FormTemplate)};
    const std::vector<MissingCase> cases = {
        {"template", [](IFrameWindow&) { IFrameWindow missing(IResourceId(259)); },
         "dialog template 259 not found"},
        {"template with parent",
         [](IFrameWindow& parent) { IFrameWindow missing(IResourceId(258), &parent, &parent); },
         "dialog template 258 not found"},
        {"menu of a frame",
         [](IFrameWindow&) {
             // No template is involved here: the frame is made from its style, and the failure
             // comes from loading its menu.
             IFrameWindow missing(IResourceId(257), nullptr, nullptr, IRectangle(), mainFrameStyle, "None");
         },
         "menu 257 not found"},
        {"menu bar", [](IFrameWindow& frame) { IMenuBar missing(IResourceId(256), &frame); },
         "menu 256 not found"},
        {"control", [](IFrameWindow& parent) { IEntryField missing(1033, &parent); },
         "control 1033 not found in window 300"},
        {"control in null", [](IFrameWindow&) { IStaticText missing(1033, nullptr); },
         "control 1033 not found: the parent window is null"},
        {"menu bar of null", [](IFrameWindow&) { IMenuBar missing(IResourceId(MainFrame), nullptr); },
         "menu 400: the frame window is null"},
        {"attach to null", [](IFrameWindow&) { ICommandHandler().handleEventsFor(nullptr); },
         "handleEventsFor: the window is null"},
        {"detach from null", [](IFrameWindow&) { ICommandHandler().stopHandlingEventsFor(nullptr); },
         "stopHandlingEventsFor: the window is null"},
    };
    for (const MissingCase& missing : cases) {
        // Adds the case's name to any failure message, since all cases share the same check.
        SCOPED_TRACE(missing.name);
        try {
            missing.action(form);
            ADD_FAILURE() << "no exception";
        } catch (const IException& error) {
            EXPECT_EQ(std::string(error.what()), missing.message);
        }
    }
    // Only the form may be left. A constructor that throws after creating its window, as a frame
    // without its menu might, has to destroy that window first.
    EXPECT_EQ(desktop.windows(), std::vector<pm::Handle>{static_cast<pm::Handle>(form.handle())});
}

TEST_F(ClasslibTest, ExceptionClassesTellMissingResourcesFromBadParameters) {
    IFrameWindow form{IResourceId(FormTemplate)};
    EXPECT_THROW(IFrameWindow(IResourceId(259)), IResourceExhausted);
    EXPECT_THROW(IMenuBar(IResourceId(256), &form), IResourceExhausted);
    EXPECT_THROW(IPushButton(99, &form), IInvalidParameter);
    EXPECT_THROW(IPushButton(FormButton, nullptr), IInvalidParameter);
    // The mode is refused before the file matters: "x" need not exist, and the exception is not
    // the IAccessError of a failed open.
    EXPECT_THROW(IMultiLineEdit(FormEditor, &form).importFromFile("x", IMultiLineEdit::noTran),
                 IInvalidRequest);
}

// ---- The application ----

TEST_F(ClasslibTest, RuntimeCalendarTimeReadsTheModelsClock) {
    ICurrentApplication::current();
    desktop.setCalendarTime(946684799);
    EXPECT_EQ(crt::time(nullptr), 946684799);
    // The model counts in milliseconds and the calendar in seconds, so 3000 moves the time on by
    // 3.
    desktop.advance(3000);
    EXPECT_EQ(crt::time(nullptr), 946684802);
}

TEST_F(ClasslibTest, ResourceIdsAreInTheProgramsOwnLibrary) {
    IResourceId id(MainFrame);
    EXPECT_EQ(id.id(), MainFrame);
    // The addresses are compared, because an id built without naming a library must refer to the
    // application's own library object, not to an equal copy.
    EXPECT_EQ(&id.resourceLibrary(), &ICurrentApplication::current().userResourceLibrary());
}
