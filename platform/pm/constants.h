// Style, attribute and message constants of the window system, with the values
// the dialog and menu templates carry. The resources and the model share them.
#pragma once

#include <cstdint>

namespace pm {

// Window styles (the high half of every control's style).
constexpr std::uint32_t WS_VISIBLE = 0x80000000;
constexpr std::uint32_t WS_DISABLED = 0x40000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x20000000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x10000000;
constexpr std::uint32_t WS_PARENTCLIP = 0x08000000;
constexpr std::uint32_t WS_SAVEBITS = 0x04000000;
constexpr std::uint32_t WS_SYNCPAINT = 0x02000000;
constexpr std::uint32_t WS_GROUP = 0x00010000;
constexpr std::uint32_t WS_TABSTOP = 0x00020000;

// Frame styles (frame windows created by program code).
constexpr std::uint32_t FS_TASKLIST = 0x00000800;
constexpr std::uint32_t FS_NOBYTEALIGN = 0x00001000;
constexpr std::uint32_t FS_SIZEBORDER = 0x00000008;

// Frame creation flags.
constexpr std::uint32_t FCF_TITLEBAR = 0x00000001;
constexpr std::uint32_t FCF_SYSMENU = 0x00000002;
constexpr std::uint32_t FCF_MENU = 0x00000004;
constexpr std::uint32_t FCF_SIZEBORDER = 0x00000008;
constexpr std::uint32_t FCF_MINBUTTON = 0x00000010;
constexpr std::uint32_t FCF_MAXBUTTON = 0x00000020;
constexpr std::uint32_t FCF_DLGBORDER = 0x00000100;
constexpr std::uint32_t FCF_BORDER = 0x00000200;
constexpr std::uint32_t FCF_SHELLPOSITION = 0x00000400;
constexpr std::uint32_t FCF_TASKLIST = 0x00000800;
constexpr std::uint32_t FCF_NOBYTEALIGN = 0x00001000;

// Entry-field styles.
constexpr std::uint32_t ES_LEFT = 0x00000000;
constexpr std::uint32_t ES_CENTER = 0x00000001;
constexpr std::uint32_t ES_RIGHT = 0x00000002;
constexpr std::uint32_t ES_AUTOSCROLL = 0x00000004;
constexpr std::uint32_t ES_MARGIN = 0x00000008;
constexpr std::uint32_t ES_READONLY = 0x00000020;

// Static-text styles and text alignment.
constexpr std::uint32_t SS_TEXT = 0x00000001;
constexpr std::uint32_t SS_GROUPBOX = 0x00000002;
constexpr std::uint32_t DT_LEFT = 0x00000000;
constexpr std::uint32_t DT_CENTER = 0x00000100;
constexpr std::uint32_t DT_RIGHT = 0x00000200;
constexpr std::uint32_t DT_TOP = 0x00000000;
constexpr std::uint32_t DT_VCENTER = 0x00000400;
constexpr std::uint32_t DT_BOTTOM = 0x00000800;
constexpr std::uint32_t DT_MNEMONIC = 0x00002000;
constexpr std::uint32_t DT_WORDBREAK = 0x00004000;

// Multi-line edit styles.
constexpr std::uint32_t MLS_WORDWRAP = 0x00000001;
constexpr std::uint32_t MLS_BORDER = 0x00000002;
constexpr std::uint32_t MLS_VSCROLL = 0x00000004;
constexpr std::uint32_t MLS_HSCROLL = 0x00000008;
constexpr std::uint32_t MLS_READONLY = 0x00000010;

// Combination-box styles.
constexpr std::uint32_t CBS_SIMPLE = 0x00000001;
constexpr std::uint32_t CBS_DROPDOWN = 0x00000002;
constexpr std::uint32_t CBS_DROPDOWNLIST = 0x00000004;

// Menu item styles and attributes.
constexpr std::uint16_t MIS_TEXT = 0x0001;
constexpr std::uint16_t MIS_SUBMENU = 0x0010;
constexpr std::uint16_t MIA_CHECKED = 0x2000;
constexpr std::uint16_t MIA_DISABLED = 0x4000;

// Messages.
constexpr std::uint32_t WM_DESTROY = 0x0002;
constexpr std::uint32_t WM_ACTIVATE = 0x000D;   // param1: 1 becoming active, 0 ceasing to be
constexpr std::uint32_t WM_COMMAND = 0x0020;    // param1 low 16: command id; param2 low 16: source
constexpr std::uint32_t WM_SYSCOMMAND = 0x0021;
constexpr std::uint32_t WM_TIMER = 0x0024;      // param1: timer id
constexpr std::uint32_t WM_CLOSE = 0x0029;
constexpr std::uint32_t WM_QUIT = 0x002A;
constexpr std::uint32_t WM_CONTROL = 0x0030;    // param1 low 16: control id, high 16: notification
constexpr std::uint32_t WM_INITMENU = 0x0033;   // param1 low 16: id of the pull-down about to show

// Sources of a WM_COMMAND (param2 low 16).
constexpr std::uint32_t CMDSRC_PUSHBUTTON = 1;
constexpr std::uint32_t CMDSRC_MENU = 2;

// Focus notifications that a control sends its owner in WM_CONTROL.
constexpr std::uint32_t NOTIFY_SETFOCUS = 1;
constexpr std::uint32_t NOTIFY_KILLFOCUS = 2;

}  // namespace pm
