// How the display translates the model's attributes into Qt's terms: fonts
// from presentation parameters, '~' mnemonics, text alignment, code page 437
// texts, colours and the placement of a window inside its parent. These are
// pure functions; the widgets that use them live in window_mirror.cpp.
// Internal to platform/qt (the display's own tests use it too).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/pm/window_system.h"

namespace qtdisplay {

// The application font, "System Proportional": the desktop's general font at
// 10 points where it draws the Latin letters itself, else DejaVu Sans or
// Liberation Sans, else the sans family. Like every font made here it stands
// for all its properties, so no application or theme font changes it.
QFont defaultFont();

// Whether every character that a row of code page 437 text shows (space,
// digits, letters and the code page's other glyphs) is as wide as any other.
bool isMonospaced(const QFont& font);

// The width of an average character of Latin text in the font, in pixels:
// the widths of the space and the lowercase letters that the font draws,
// weighted by how often they occur, as a Latin font's average width is
// defined. Dialog units come from it: the average that a font declares comes
// in a font for another script from its full-width characters.
int latinCharWidth(const QFont& font);

// The font a presentation parameter "size.Family" names: "System Monospaced"
// is the desktop's fixed font where its characters are all as wide, else
// DejaVu Sans Mono or Liberation Mono, else the monospace family; "Helv" and
// "Helvetica" Liberation Sans, "Tms Rmn" and "Times New Roman" Liberation
// Serif (both made to those fonts' widths; DejaVu Sans and DejaVu Serif, then
// the sans and serif families when they are missing); "System Proportional"
// (with or without "Non-ISO") the default font's family; a trailing word
// "Bold" sets the weight; the size is in points. An empty or malformed
// parameter gives the default font.
QFont fontFromPresentation(const std::string& presentation);

// A label with '~' before its mnemonic letter in Qt's form: '~' becomes '&'
// and a literal '&' is doubled.
QString mnemonicText(const QString& text);
// The same label with the '~' marks dropped, for places that show no mnemonic.
QString textWithoutMnemonicMarks(const QString& text);

// Qt alignment of a static text (DT_ styles) and of an entry field (ES_ styles).
Qt::Alignment staticTextAlignment(std::uint32_t style);
Qt::Alignment entryFieldAlignment(std::uint32_t style);

// Code page 437 bytes <-> Unicode. Every byte has its glyph, 01-1F and 7F
// included, so a record byte never breaks a line; Unicode that code page 437
// lacks becomes '?'.
QString fromCodePage437(const std::string& bytes);
std::string toCodePage437(const QString& text);
// The same for a multi-line edit, whose "\n" ends a line (and stays one).
QString editorTextFromCodePage437(const std::string& bytes);
std::string editorTextToCodePage437(const QString& text);

QColor colorFromRgb(pm::Rgb rgb);

// Where a window with the model rectangle `rect` (lower-left origin, y up)
// stands in its parent's widget, whose model height is `parentHeight` and
// whose widget begins `origin` inside the parent's model rectangle (the room
// the window manager's decorations take; zero for a plain widget).
QRect widgetRectInParent(pm::Rect rect, int parentHeight, pm::Insets origin);

}  // namespace qtdisplay
