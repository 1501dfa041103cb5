// The tile game's levels and faces.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

/// A layer of the level ID, bottom first.
#define Cube_COLUMNS(X) \
    X(int, ID) \
    X(int, Layout) \
    X(Ints, IndexPos) \
    X(int, PosX) \
    X(int, PosY) \
    X(int, CubeNum) \
    X(int, CubeLibId) \
    X(int, Type) \
    X(int, TypeNum)
SINGLE_TABLE(Cube, ID)

/// A set of faces.
#define CubeConfig_COLUMNS(X) \
    X(int, ID) \
    X(Ints, BoxIds)
SINGLE_TABLE(CubeConfig, ID)

/// A face.
#define CubeItem_COLUMNS(X) \
    X(int, ID) \
    X(String, beizhuA) \
    X(String, AbName) \
    X(String, TextureName) \
    X(String, SoundName)
SINGLE_TABLE(CubeItem, ID)

// clang-format on

}  // namespace config
