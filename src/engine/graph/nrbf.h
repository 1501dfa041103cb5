// Object graphs as bytes, in the published MS-NRBF format.
#pragma once

#include "engine/core/bytes.h"
#include "engine/graph/graph.h"

namespace engine::graph {

Bytes Encode(const Graph& graph);

/// Safe on any input: time and memory stay in proportion to its size. Damage is an Error.
Graph Decode(ByteSpan bytes);

}  // namespace engine::graph
