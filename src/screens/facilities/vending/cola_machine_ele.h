// One kind of goods in the vending machine's window.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine
namespace framework {
struct ColaItemData;
}

namespace screens {

class ColaMachineEle : public Component {
public:
    void Bind(Fields& fields) override;
    /// Locked goods can be chosen only if they are the ones to unlock next.
    void BindData(const ColaItemData& item, AssetRef<Sprite> picture, int itemIndex, int canUnlockIndex);
    void SetToggleStatus(bool isOn) { chosen->SetActive(isOn); }

    Handle<Button> unlockObj;
    /// The frame round the chosen goods.
    Handle<Node> chosen;
    /// -1 until it is first filled.
    int index = -1;

private:
    Handle<Node> lockObj, countObj;
    Handle<Text> countText;
    Handle<Image> icon;
};

}  // namespace screens
