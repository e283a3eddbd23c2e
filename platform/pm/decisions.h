// The model's decisions, kept free of state so that each can be checked as a
// table: what default processing does with a message, when the program ends,
// which frame becomes active when the active one goes, when a timer ticks next,
// and how much typing an entry field takes. The window-system functions apply
// them; nothing here touches a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pm/window_system.h"

namespace pm::decisions {

enum class DefaultAction { Nothing, DestroyWindow };
// What the window system does with a message that the window's procedure left
// unhandled: a frame's close request destroys the frame; nothing else acts.
DefaultAction defaultAction(WindowClass windowClass, std::uint32_t messageId);

// A window keeps the program running while it is open when it is a top-level
// window (its parent is the desktop) without an owner (or owned by the desktop).
bool keepsProgramRunning(Handle parent, Handle owner);
// Destroying a window ends the program (posts WM_QUIT) when it kept the
// program running and no other open window does.
bool endsProgram(bool destroyedKeptProgramRunning, std::size_t otherWindowsKeepingProgramRunning);

// The frame to activate when the active frame has gone: the most recently
// active of the remaining visible top-level frames; NullHandle when none of
// them was ever active. `activationHistory` runs from least to most recent.
Handle nextActiveFrame(const std::vector<Handle>& activationHistory,
                       const std::vector<Handle>& visibleTopLevelFrames);

// When a timer ticks again after the tick due at `previousDue` was taken at
// `now`: one period after the previous due time; when the loop has fallen a
// whole period or more behind, one period from now, so that a late loop gets
// one tick rather than a burst.
std::uint64_t nextTickDue(std::uint64_t previousDue, std::uint64_t period, std::uint64_t now);

// How many of `offered` typed characters an entry field holding
// `textLength` characters takes under its limit.
std::size_t charactersAccepted(std::size_t textLength, std::size_t limit, std::size_t offered);

}  // namespace pm::decisions
