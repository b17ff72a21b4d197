#pragma once

namespace game::app {

/// From now on SIGTERM and SIGINT quit as closing the window does, and end a wait for input.
void QuitOnSignals();
/// Takes back a quit that the game asked for, but never one that a signal did.
void CancelOwnQuit();

}  // namespace game::app
