// A bar or a ring that shows a level, with a light that runs along it when the level rises. Its layouts are
// <level-bar> and <level-ring>.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
}

namespace screens {

/// The desk, the tray lines and the staff all grow in stages of this many levels.
inline constexpr int levelCtrl = 10;

inline bool EndsStage(int level) {
    return level > 0 && level % levelCtrl == 0;
}

/// A tenth at level 1, full at level 10, and a tenth again at level 11.
inline float StageProgress(int level) {
    const int lastMaxLevel = (level - 1) / levelCtrl * levelCtrl;
    return static_cast<float>(level - lastMaxLevel) / levelCtrl;
}

class LevelBar : public Component {
public:
    void Bind(Fields& fields) override;

    /// At once, cutting a sweep short. Both take 0 to 1.
    void Set(float fraction);
    /// A lower fraction is a new stage, and fills from empty.
    void Sweep(float fraction);

private:
    Handle<Image> fill;
    Handle<Node> light;
    float fillSeconds = 0.8f;
};

}  // namespace screens
