// The resources of the class-library tests: a form with an entry field, a push
// button and a multi-line edit; a client template for a frame; a menu.
#pragma once

namespace testresources {

constexpr unsigned FormTemplate = 300;
constexpr unsigned FormEntryField = 10;  // limit 8, initial text "start"
constexpr unsigned FormButton = 11;
constexpr unsigned FormEditor = 12;
constexpr unsigned FormEntryLimit = 8;

constexpr unsigned ClientTemplate = 301;
constexpr unsigned ClientButton = 21;

constexpr unsigned MainFrame = 400;  // menu 400 and the frame built with it
constexpr unsigned FilePullDown = 401;
constexpr unsigned OpenItem = 402;
constexpr unsigned ExitItem = 403;

}  // namespace testresources
