// The ids of the display tests' own dialog and menu templates.
#pragma once

namespace display_resources {

// "Display Form": a titled frame (title bar, system menu, minimize button,
// thin border), hidden until shown, with a static text with a mnemonic, an
// entry field (limit 8), a right-aligned read-only entry field in dark red, a
// right-aligned static text in green, a multi-line edit with both scroll bars
// in white on blue, a group box around a drop-down list and a drop-down on
// pale yellow, a push button "~Apply", a push button without a tab stop in
// navy and a static text with an ampersand.
constexpr unsigned Form = 100;
constexpr unsigned NameLabel = 101;
constexpr unsigned NameField = 102;
constexpr unsigned FixedField = 103;
constexpr unsigned RightLabel = 104;
constexpr unsigned Editor = 105;
constexpr unsigned Boxes = 106;
constexpr unsigned TypeList = 107;
constexpr unsigned DateBox = 108;
constexpr unsigned ApplyButton = 109;
constexpr unsigned CancelButton = 110;
constexpr unsigned AmpersandLabel = 111;

// The menu of a titled frame: File (Open, Save greyed, Recent > One),
// View (Hex checked, Fields), Help greyed with no items.
constexpr unsigned Menu = 200;
constexpr unsigned FilePullDown = 210;
constexpr unsigned OpenItem = 211;
constexpr unsigned SaveItem = 212;
constexpr unsigned RecentPullDown = 213;
constexpr unsigned RecentOneItem = 214;
constexpr unsigned ViewPullDown = 220;
constexpr unsigned HexItem = 221;
constexpr unsigned FieldsItem = 222;
constexpr unsigned HelpPullDown = 230;

// "Client": a visible frame without title bar or border, the client of the titled frame.
constexpr unsigned Client = 250;
constexpr unsigned StatusLabel = 251;
constexpr unsigned StatusField = 252;

// A strip without title bar, with a thin border, like the clock's: a centred
// read-only entry field, a static text and a push button "X".
constexpr unsigned Strip = 300;
constexpr unsigned DaysField = 301;
constexpr unsigned DaysLabel = 302;
constexpr unsigned CloseButton = 303;

}  // namespace display_resources
