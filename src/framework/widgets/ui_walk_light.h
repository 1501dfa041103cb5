// The light that lies over the filled part of a progress bar.
#pragma once

#include "engine/render/material.h"
#include "framework/base/singleton.h"

namespace framework {

class UIWalkLight : public SingleClass<UIWalkLight> {
public:
    void Init() override;
    /// Lays the light `rt` over the filled `length` (0 to 1) of its parent, and starts its walk from the right.
    void StartWalkLight(Node& rt, float length);
    /// One step of the walk; a light walks once across and stops.
    void UpdateEff();

    std::string shaderName = "Unlit/UIWalkLight";
    /// For the lights' images: drawn as they are, since their sprite doesn't scroll.
    Material material;
    /// Where the walk stands, from 1 at its start to -1 at its end.
    Vec2 mainOffset{1, 0};
    /// Hundredths of a second between steps.
    float interval = 5;
    float speed = 0.2f;
    float timer = 0;
    bool isLoop = false;
};

}  // namespace framework
