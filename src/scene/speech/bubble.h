// A customer's remark, as words or as a face, that follows them for a few seconds.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
class OpacityGroup;
struct Sprite;
class Text;
}  // namespace engine

namespace scene {

/// It is in use for as long as its node is shown.
class Bubble : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Handle<Node> speaker);
    /// Each stays that many seconds before it fades.
    void StartShowTexture(int index, float delayTime);
    void ShowHappyText(std::string_view words, float delayTime1);
    void Follow();
    void Free();
    bool isUse() const { return node->IsActive(); }

    /// The balloons for a picture and for words.
    Handle<Node> imgParent, txtParent;
    Handle<Image> enjoy;
    Handle<Text> content;
    Handle<OpacityGroup> group;
    /// Above the speaker's feet, in world units.
    float offsetY = 1.5f;
    /// The widest that words grow before they wrap.
    float textMaxWidth = 220;
    /// Pleased, and displeased.
    std::vector<AssetRef<Sprite>> sprites;

private:
    void Show(bool asText, float staySeconds);

    /// Customers are pooled, and the words must not pass to the next one.
    Lease<Node> trans;
};

}  // namespace scene
