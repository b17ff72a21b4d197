#pragma once

#include "core/Game.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {

/// Capitals and digits made of flat strokes, in the current paint, read from the +z side. They are `height`
/// tall, or less if that is what it takes to fit into `maxWidth`. About 9 triangles a letter.
void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height, float maxWidth = Infinity);

/// Metres, front to back, of a sign board.
inline constexpr float SignBoardThickness = 0.3f;

/// A board with glowing letters on its +z side.
void AddSignBoard(MeshBuilder& mesh, std::string_view text, Vec3 centre, Vec2 size, Color board, Color letters);

}  // namespace game::content
