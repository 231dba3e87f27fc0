#pragma once
// Top-level windows of processes and the keyboard's Caps Lock, through the X server when there is one
// (libX11 loaded at run time) and through Qt for this process's own windows.
#include <QtGlobal>

namespace Os {

// The first top-level window of the process from the top of the stacking order; 0 when none (also when
// no X server is reachable and the process is not this one).
quintptr TopLevelWindowOfProcess(qint64 pid);

// Restores the window from minimized and brings it to the front with the focus; false when unreachable.
bool RestoreAndActivateWindow(quintptr window);

// Caps Lock of the keyboard: its state (false when unknown) and setting it (false when it cannot be set).
bool CapsLockState(bool &on);
bool SetCapsLock(bool on);

} // namespace Os
