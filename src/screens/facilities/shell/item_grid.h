// A grid of an area's items, one of which is chosen. It knows them only by their index, so a row may be recycled at
// any time. Its layout is <item-grid>.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
class Text;
class VirtualList;
struct Sprite;
}  // namespace engine
namespace framework {
class Switch;
}

namespace screens {

struct ItemState {
    AssetRef<Sprite> icon;
    /// 0 until it is built.
    int level = 0;
    int maxLevel = 1;
    /// The number on its badge.
    int badge = 0;
    /// Its next level can be bought now.
    bool isReady = false;
};

/// One tile. A panel's layout picks the kind that stands for its items.
class MItemBase : public Component {
public:
    void Bind(Fields& fields) override;

    /// Keeps its place in the list, and draws it.
    void BindData(int itemIndex, const ItemState& state);
    virtual void SetItemLevelState(const ItemState& state);
    /// Reports to the switch's listeners even when it doesn't change.
    virtual void SetSwitch(bool isOn);
    /// Only turns it on if it is off.
    void SetSwitch();

    Handle<Switch> sw;
    /// -1 until it is first filled.
    int index = -1;

protected:
    Handle<Image> icon;
    Handle<Node> mask, lockBG;
    Handle<Text> buildLevel;
    /// Locked, locked and ready, upgradable, upgradable and ready, at the top, and the level's badge.
    std::vector<Handle<Node>> imgObjs;
    ItemState shown;
};

/// A piece of a dining area.
class TableItem : public MItemBase {};

/// A piece of the toilets.
class ToiletItem : public TableItem {};

/// An appliance of the kitchen.
class KitchenItem : public MItemBase {};

/// A tray line, whose badge is its stage.
class BuffetItem : public MItemBase {};

/// A piece that ChairPanel leafs through. Its badge shows even before it is built, and only a locked piece that isn't
/// chosen is dimmed.
class ChairItem : public MItemBase {
public:
    void Bind(Fields& fields) override;
    void SetItemLevelState(const ItemState& state) override;

protected:
    void OnWake() override;

private:
    void ShowMask();

    /// The level's badge, the top's and the lock.
    std::vector<Handle<Node>> imgObj;
};

class ItemGrid : public Component {
public:
    void Bind(Fields& fields) override;

    /// Starts over with this many items, and chooses one.
    void Init(int count, int chosen);
    /// Raises `onChosen` even if it is the chosen one already.
    void Choose(int chosen);
    /// Asks `describe` again for every tile in view.
    void RefreshMarkStatus();
    void ScrollToItem(int item);
    int Index() const { return index; }

    std::function<ItemState(int)> describe;
    Signal<> onChosen;

protected:
    void OnWake() override;

private:
    void UpdateItem(int item, Handle<Node> row);

    Handle<VirtualList> infinity;
    int index = 0;
};

/// From the package of the buildings' pictures.
AssetRef<Sprite> BuildIcon(std::string_view name);

}  // namespace screens
