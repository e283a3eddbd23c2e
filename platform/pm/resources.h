// Dialog and menu templates as data: what a program's resource file holds.
// Each program links one resource table (resources/), which the model finds
// through programResources(); test programs define their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pm {

enum class WindowClass { Desktop, Frame, StaticText, EntryField, PushButton, MultiLineEdit, ComboBox, GroupBox };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// One control of a dialog template. Position and size in dialog units from the
// lower-left corner of the dialog frame, y growing upward.
struct ControlTemplate {
    WindowClass windowClass = WindowClass::StaticText;
    unsigned id = 0;
    std::string text;  // code page 437
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0;
    std::string font;                  // presentation parameter "size.Family", empty for the default font
    std::optional<Rgb> foreground;     // presentation parameter, when the template gives one
    std::optional<Rgb> background;
    unsigned textLimit = 0;            // entry fields: 0 means the window system's default of 32
    bool cursorAtEnd = false;          // entry fields: the selection starts behind the initial text
};

// A dialog template: the frame item and its controls in template order.
struct DialogTemplate {
    unsigned id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units; the size is the whole frame's
    std::uint32_t style = 0;
    std::uint32_t frameFlags = 0;
    std::string font;
    std::vector<ControlTemplate> controls;
};

// One item of a menu template; an item with `items` (or MIS_SUBMENU) is a pull-down.
struct MenuItemTemplate {
    unsigned id = 0;
    std::string text;             // '~' marks the mnemonic letter
    std::uint16_t style = 0;      // MIS_ values
    std::uint16_t attributes = 0; // MIA_CHECKED, MIA_DISABLED
    std::vector<MenuItemTemplate> items;
};

// The notation of menu templates: a text item, and a pull-down holding items.
MenuItemTemplate menuItem(unsigned id, std::string text, std::uint16_t attributes = 0);
MenuItemTemplate pullDown(unsigned id, std::string text, std::vector<MenuItemTemplate> items,
                          std::uint16_t attributes = 0);

struct MenuTemplate {
    unsigned id = 0;
    std::vector<MenuItemTemplate> items;
};

struct ResourceTable {
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;

    const DialogTemplate* findDialog(unsigned id) const;
    const MenuTemplate* findMenu(unsigned id) const;
};

// The resources of the running program. Every executable (and every test
// program that loads templates) defines exactly one.
const ResourceTable& programResources();

}  // namespace pm
