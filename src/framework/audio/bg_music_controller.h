// Keeps a restaurant's music going: each track plays once, and the next follows after a breath.
#pragma once

#include "engine/world/component.h"
#include "namespaces.h"

namespace framework {

class BgMusicController : public Component {
public:
    void Bind(Fields& fields) override;

    /// Starts the restaurant's playlist afresh for 0, and the tile game's for anything else. The tile game's panel
    /// raises it as it opens and closes.
    void CubeGameEvent(int playType);

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// Hiding ends the wait for the next track, which would otherwise never come.
    void OnDisable() override { isLoopMusic = true; }

private:
    Routine PlayNext();

    TaskHandle nextTrack;
    std::vector<std::string> musicNum{"d_bg_1"};
    std::vector<std::string> chapter1BG{"m_1_1"}, chapter2BG{"m_2_1"};
    std::vector<std::string> musicCubeNum{"c_bg_1", "c_bg_2"};
    std::size_t currentPlayMusicIndex = 0, currentPlayCubeMusicIndex = 0;
    int currentPlayType = 0;
    /// Off while the next track is already on its way.
    bool isLoopMusic = true;
    /// The next track doesn't wait for the one that is playing.
    bool isResetPlay = true;
};

}  // namespace framework
