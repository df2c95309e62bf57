// Props that never move, drawn together: each cell of a scene draws all of its still props of one material in one
// call, where it drew each of them one by one.
//
//   Place(props, "Tree", ...); Place(props, "Bench", ...);
//   StaticBatch::Combine(props);
//
// The props' renderers are switched off and their objects stay, with their colliders and behaviour; the batches are
// drawn by new objects under `root`. Moving a prop after this leaves its picture where it was. Left as they are:
// skinned renderers, those with values of their own ("_Color", "_Offset"), those with a round shadow, and those whose
// material lets the world show through.
#pragma once

#include "engine/render3d/MeshRenderer.h"

namespace Engine {

struct StaticBatch {
  /// Wide enough that a cell holds a few props, and narrow enough that culling still leaves out what is behind.
  static constexpr float CELL_SIZE = 40;

  /// Answers the renderers that draw the batches.
  static std::vector<Ref<MeshRenderer>> Combine(Node root, float cellSize = CELL_SIZE);
};

}  // namespace Engine
