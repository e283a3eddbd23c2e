// IFrameWindow: creating or loading a frame, its own frame handler, the
// client window and the close request.
#include "platform/classlib/iframe.h"

#include <string>

#include "platform/classlib/iexcept.h"
#include "platform/classlib/ihandlers.h"
#include "platform/classlib/window_registry.h"

using classlib::handleOrDesktop;
using classlib::handleOrNone;
using classlib::toHandle;

// Frames are built by two routes, from a style through pm::createWindow or from a dialog template
// through pm::loadDialog. Both check the needed resource first, turn a null handle into an
// exception, and then wrap the handle and attach the default handler, in that order. The style
// constants pair frame-style bits with frame-control flags, and the window specification receives
// the two sets separately.
const IFrameWindow::Style IFrameWindow::windowList(pm::FS_TASKLIST);
const IFrameWindow::Style IFrameWindow::noByteAlignment(pm::FS_NOBYTEALIGN);
// Unlike the other constants here, this one fills both halves, so combining it with | affects the
// frame style and the frame controls together.
const IFrameWindow::Style IFrameWindow::sizingBorder(pm::FS_SIZEBORDER, pm::FCF_SIZEBORDER);
const IFrameWindow::Style IFrameWindow::titleBar(0, pm::FCF_TITLEBAR);
const IFrameWindow::Style IFrameWindow::systemMenu(0, pm::FCF_SYSMENU);
const IFrameWindow::Style IFrameWindow::minimizeButton(0, pm::FCF_MINBUTTON);
const IFrameWindow::Style IFrameWindow::maximizeButton(0, pm::FCF_MAXBUTTON);
const IFrameWindow::Style IFrameWindow::menuBar(0, pm::FCF_MENU);
const IFrameWindow::Style IFrameWindow::border(0, pm::FCF_BORDER);
const IFrameWindow::Style IFrameWindow::dialogBorder(0, pm::FCF_DLGBORDER);

// The frame handler that every frame gets first, so that it stands last: the
// close hook is IFrameHandler's (it destroys the window), and every command
// that reaches it ends here, passed on to the frame's client when there is one.
class IFrameWindow::DefaultHandler : public IFrameHandler {
  public:
    Boolean onCommand(ICommandEvent& event) override {
        pm::Handle client = pm::clientOf(toHandle(event.handle()));
        if (client != pm::NullHandle) {
            // Both parameters go on whole, so the client reads the same command id. The casts
            // narrow them to the 32 bits that a message parameter has.
            pm::sendMessage(client, pm::WM_COMMAND,
                            static_cast<std::uint32_t>(event.parameter1().asUnsignedLong()),
                            static_cast<std::uint32_t>(event.parameter2().asUnsignedLong()));
        }
        return true;
    }
};

namespace {

std::string numbered(const char* what, unsigned long id) {
    return std::string(what) + " " + std::to_string(id);
}

// Turns two corners into an origin and a size: corners (10, 20) and (110, 70) become {10, 20, 100,
// 50}.
pm::Rect pixelRect(const IRectangle& rectangle) {
    return pm::Rect{rectangle.minX(), rectangle.minY(), rectangle.width(), rectangle.height()};
}

// The reverse of pixelRect: {10, 20, 100, 50} gets its upper-right corner back as (110, 70).
IRectangle rectangleOf(const pm::Rect& rect) {
    return IRectangle(IPoint(rect.x, rect.y), ISize(rect.width, rect.height));
}

}  // namespace

IFrameWindow::IFrameWindow(const IResourceId& resourceId, IWindow* parent, IWindow* owner,
                           const IRectangle& initial, const Style& style, const char* title) {
    unsigned long id = resourceId.id();
    bool wantsMenu = (style.frameFlags() & pm::FCF_MENU) != 0;
    // Checked before the frame exists, so that a missing menu leaves no window behind.
    if (wantsMenu && pm::programResources().findMenu(static_cast<unsigned>(id)) == nullptr) {
        throw IResourceExhausted((numbered("menu", id) + " not found").c_str());
    }
    pm::WindowSpec spec;
    spec.windowClass = pm::WindowClass::Frame;
    spec.parent = handleOrDesktop(parent);
    spec.owner = handleOrNone(owner);
    spec.id = static_cast<unsigned>(id);
    spec.text = title != nullptr ? title : "";
    spec.style = style.frameStyle();
    spec.frameFlags = style.frameFlags();
    spec.rect = pixelRect(initial);
    pm::Handle frame = pm::createWindow(spec);
    if (frame == pm::NullHandle) {
        throw IInvalidParameter((numbered("frame", id) + ": the parent is not a window").c_str());
    }
    wrap(frame);
    // Must follow wrap, because handleEventsFor attaches nothing to a wrapper without a valid
    // window. Doing it inside the constructor puts this handler ahead of any that the program can
    // attach.
    attachDefaultHandler();
    // Needs the frame's handle, so it comes last; the same id was already looked up before the
    // frame was created.
    if (wantsMenu) pm::loadMenu(frame, static_cast<unsigned>(id));
}

IFrameWindow::IFrameWindow(const IResourceId& resourceId, IWindow* parent, IWindow* owner) {
    tryToLoadDialog(resourceId, parent, owner);
}

IFrameWindow::IFrameWindow(const IResourceId& resourceId, IWindow* owner)
    : IFrameWindow(resourceId, desktopWindow(), owner) {}

// Defaulted here and not in the header, because unique_ptr needs the complete DefaultHandler to
// delete it, and that class is defined in this source file.
IFrameWindow::~IFrameWindow() = default;

IFrameWindow& IFrameWindow::tryToLoadDialog(const IResourceId& resourceId, IWindow* parent, IWindow* owner) {
    unsigned long id = resourceId.id();
    // Ruling out a missing template first lets a null handle from loadDialog be reported as a
    // problem with the parent.
    if (pm::programResources().findDialog(static_cast<unsigned>(id)) == nullptr) {
        throw IResourceExhausted((numbered("dialog template", id) + " not found").c_str());
    }
    pm::Handle frame =
        pm::loadDialog(static_cast<unsigned>(id), handleOrDesktop(parent), handleOrNone(owner));
    if (frame == pm::NullHandle) {
        throw IInvalidParameter((numbered("dialog template", id) + ": the parent is not a window").c_str());
    }
    wrap(frame);
    attachDefaultHandler();
    return *this;
}

// The frame object owns the handler, since handleEventsFor gives the registry just a plain pointer
// to it. The handler therefore has to live for as long as it is attached.
void IFrameWindow::attachDefaultHandler() {
    defaultHandler = std::make_unique<DefaultHandler>();
    defaultHandler->handleEventsFor(this);
}

IFrameWindow& IFrameWindow::setClient(IWindow* clientWindow) {
    if (isValid()) pm::setClient(toHandle(handle()), handleOrNone(clientWindow));
    return *this;
}

// The client is not cached: each call asks for its current handle and has the registry map that
// back to a wrapper object.
IWindow* IFrameWindow::client() const {
    if (!isValid()) return nullptr;
    return classlib::WindowRegistry::instance().wrapperOf(pm::clientOf(toHandle(handle())));
}

// The result depends on this frame's control flags and the given rectangle, not on where the frame
// stands now. A dead window gives a default rectangle.
IRectangle IFrameWindow::frameRectFor(const IRectangle& clientRect) const {
    if (!isValid()) return IRectangle();
    pm::Handle frame = toHandle(handle());
    return rectangleOf(pm::frameRectFor(pm::frameFlagsOf(frame), pixelRect(clientRect)));
}

// The window still exists when this returns; closing waits until the posted message is dispatched
// and reaches the handlers.
IFrameWindow& IFrameWindow::close() {
    postEvent(pm::WM_CLOSE);
    return *this;
}
