// IFrameWindow: a top-level or child frame, created with the frame controls
// that its style asks for, or loaded from a dialog template of the program's
// resources. Every frame gets the class library's own frame handler right
// after the window exists, so it stands behind every handler the program
// attaches later: it destroys the window on a close request and takes every
// command that no other handler took, passing it on to the frame's client
// when there is one.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/classlib/iresource.h"
#include "platform/classlib/iwindow.h"

class IFrameWindow : public IWindow {
  public:
    // A frame style: frame styles and frame-control flags, combined with |.
    class Style : public IBase {
      public:
        constexpr Style(std::uint32_t frameStyle = 0, std::uint32_t frameFlags = 0)
            : styleBits(frameStyle), flagBits(frameFlags) {}
        constexpr Style operator|(const Style& other) const {
            return Style(styleBits | other.styleBits, flagBits | other.flagBits);
        }
        constexpr Style& operator|=(const Style& other) { return *this = *this | other; }
        constexpr bool operator==(const Style& other) const {
            return styleBits == other.styleBits && flagBits == other.flagBits;
        }
        constexpr std::uint32_t frameStyle() const { return styleBits; }
        constexpr std::uint32_t frameFlags() const { return flagBits; }

      private:
        std::uint32_t styleBits;
        std::uint32_t flagBits;
    };

    static const Style windowList;  // an entry in the window list
    static const Style noByteAlignment;
    static const Style sizingBorder;
    static const Style titleBar;
    static const Style systemMenu;
    static const Style minimizeButton;
    static const Style maximizeButton;
    static const Style menuBar;  // the menu of the frame's resource id
    static const Style border;
    static const Style dialogBorder;

    // Creates a frame, hidden, at the initial rectangle, with the frame
    // controls of the style; with menuBar it takes the menu of the resource
    // id. A null parent means the desktop, a null owner none. Throws
    // IResourceExhausted when menuBar is asked and the resources lack the
    // menu, IInvalidParameter when the parent is no longer a window.
    IFrameWindow(const IResourceId& resourceId, IWindow* parent, IWindow* owner, const IRectangle& initial,
                 const Style& style, const char* title);
    // Loads the dialog template as a frame with its controls (tryToLoadDialog).
    // Throws IResourceExhausted when the resources lack the template.
    IFrameWindow(const IResourceId& resourceId, IWindow* parent, IWindow* owner);
    // The same with the desktop as parent.
    explicit IFrameWindow(const IResourceId& resourceId, IWindow* owner = nullptr);
    ~IFrameWindow() override;

    // Makes the window the frame's client, laid out inside the frame's
    // controls; null removes the client.
    IFrameWindow& setClient(IWindow* client);
    IWindow* client() const;
    // The frame rectangle whose client area is clientRect, for this frame's controls.
    IRectangle frameRectFor(const IRectangle& clientRect) const;
    // Posts a close request (WM_CLOSE) and returns; nothing for a dead window.
    IFrameWindow& close();

  protected:
    IFrameWindow& tryToLoadDialog(const IResourceId& resourceId, IWindow* parent, IWindow* owner);

  private:
    class DefaultHandler;
    void attachDefaultHandler();
    std::unique_ptr<DefaultHandler> defaultHandler;
};
