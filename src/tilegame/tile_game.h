// What the rest of the game needs of the tile game.
#pragma once

namespace tilegame {

/// Starts the level that the player has reached, on a screen of its own.
void OpenTileGame();
/// The level that would start, from 1.
int TileLevelReached();

}  // namespace tilegame
