// Pictures shown one after another, on an image or on a sprite in the scene.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
struct Sprite;
}

namespace framework {

/// One that doesn't loop hides its node a step after the last picture.
class FrameAnimation : public Component {
public:
    std::vector<AssetRef<Sprite>> SpriteArray;
    /// Seconds a picture.
    float m_sep = 0.05f;
    /// Whether it is playing.
    bool isStatr = false;
    bool isLoop = false;
    /// Runs when a picture sequence that doesn't loop ends.
    Action CallBackAction;

    int FrameCount() const { return static_cast<int>(SpriteArray.size()); }
    void Bind(Fields& fields) override;

protected:
    void OnUpdate() override;
    void ShowFrame(int frame);
    virtual void Show(const AssetRef<Sprite>& sprite) = 0;

private:
    float m_delta = 0;
    int m_curFrame = 0;
};

class UIAnimation : public FrameAnimation {
protected:
    void Show(const AssetRef<Sprite>& sprite) override;
};

/// Starts afresh whenever it is shown.
class UISpriteAnimation : public FrameAnimation {
public:
    /// The package whose sprites it plays if it is given none.
    std::string abName;

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void Show(const AssetRef<Sprite>& sprite) override;
};

/// A list of sprites that can itself stand in a list.
struct SpritesArray {
    void Bind(Fields& fields);

    std::vector<AssetRef<Sprite>> sprites;
};

}  // namespace framework
