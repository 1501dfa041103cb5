// Chooses which side of the canvas keeps its length, so that all 720 x 1280 units always fit.
#pragma once

#include "framework/base/singleton.h"

namespace framework {

class AutoMachCanvasScaler : public Singleton<AutoMachCanvasScaler> {
public:
    static inline const Vec2 BaseResolution{720, 1280};

    void Init() { SetScaler(); }
    void SetScaler();

    /// 0 matches the width, 1 the height.
    int matchValue = 0;

protected:
    /// Keeps up with a window that is resized.
    void OnUpdate() override;

private:
    Vec2 fittedTo{0};
};

}  // namespace framework
