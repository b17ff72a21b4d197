#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The mouse's own motion, read from the X server on a line of its own beside the window's, as the device reports it:
/// before the desktop's pointer acceleration, and every move of it. The window's relative motion drops a move that
/// repeats the one before it within the same millisecond, as a quick mouse or a busy server's batch of moves does, so
/// that the same move turned the view by less the faster it was made or the busier the machine. Private to the engine.
namespace RawMouse {

/// Listens, where the display is an X server with XInput 2; tells whether it does.
bool Start();
bool IsListening();
/// Stops listening, and the window's own motion counts again.
void Stop();
/// Pixels moved since the last call, x right and y down. A device that reports where it is, such as a tablet or the
/// pointer of a remote desktop, moves by the change of its place, in the screen's pixels.
Vec2 Take();

}  // namespace RawMouse
}  // namespace engine
