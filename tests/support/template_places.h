// What the programs' screen tests check of every window they show: each
// control stands on screen where the model (and so its template) has it, in
// pixels, and nothing of it lies outside the area of its parent's widget.
#pragma once

#include <QRect>
#include <string>

#include "platform/pm/window_system.h"
#include "platform/qt/display.h"

// The model's rectangle of a window on the screen, in Qt's coordinates (y down).
QRect modelRectOnScreen(pm::Handle window);

// Every control below `frame`: an entry field's text area is its model
// rectangle and the field with its margin lies inside its parent's widget;
// a combination box's selection field stands at the top of its rectangle;
// every other control is its rectangle, cut to its parent's widget.
void expectControlsInTheirPlaces(const qtdisplay::Display& display, pm::Handle frame,
                                 const std::string& name);
