#pragma once
// While FechaFormularios (uGlobal.h) closes every window for a command that
// needs them closed, a screen that asks before closing names itself: the
// user did not choose to close that screen.

// True while FechaFormularios closes the windows.
bool FechandoFormularios();
