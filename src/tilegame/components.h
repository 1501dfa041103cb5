// Makes the tile game's components known to content.
#pragma once

namespace tilegame {

void RegisterTileGameComponents();

}  // namespace tilegame
