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

// The application font: the default sans family at 10 points ("System Proportional").
QFont defaultFont();

// Whether every letter of the font is as wide as any other.
bool isMonospaced(const QFont& font);

// The font a presentation parameter "size.Family" names: "System Monospaced"
// is the monospace family, "Helv" and "Helvetica" Liberation Sans, "Tms Rmn"
// and "Times New Roman" Liberation Serif (both made to those fonts' widths;
// the sans and serif families when they are missing), "System Proportional" (with or
// without "Non-ISO") the default sans; a trailing word "Bold" sets the weight;
// the size is in points. An empty or malformed parameter gives the default font.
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
