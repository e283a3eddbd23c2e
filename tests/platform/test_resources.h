// The ids of the platform tests' own dialog and menu templates.
#pragma once

namespace test_resources {

// "Entry Frame": a titled frame with an entry field (limit 10), a push button,
// a multi-line edit, a read-only entry field, a read-only editor, a disabled
// button, a hidden static text, two combination boxes (drop-down and drop-down
// list) and a group box.
constexpr unsigned EntryFrame = 100;
constexpr unsigned EntryField = 101;
constexpr unsigned OkButton = 102;
constexpr unsigned Editor = 103;
constexpr unsigned ReadOnlyField = 104;
constexpr unsigned ReadOnlyEditor = 105;
constexpr unsigned DisabledButton = 106;
constexpr unsigned HiddenLabel = 107;
constexpr unsigned DropDown = 108;
constexpr unsigned DropDownList = 109;
constexpr unsigned Group = 110;

// "Client": a visible borderless frame, the client of a frame that program code creates.
constexpr unsigned ClientFrame = 200;
constexpr unsigned ClientLabel = 201;

// The menu: File (Open, Save greyed, Recent > One), View (Hex checked), Help greyed (About).
constexpr unsigned Menu = 300;
constexpr unsigned FilePullDown = 310;
constexpr unsigned OpenItem = 311;
constexpr unsigned SaveItem = 312;
constexpr unsigned RecentPullDown = 313;
constexpr unsigned RecentOneItem = 314;
constexpr unsigned ViewPullDown = 320;
constexpr unsigned HexItem = 321;
constexpr unsigned HelpPullDown = 330;
constexpr unsigned AboutItem = 331;

constexpr unsigned MissingTemplate = 999;

}  // namespace test_resources
