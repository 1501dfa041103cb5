// Throws a handful of coins, power or diamonds from a point of the screen to a counter.
#pragma once

#include <map>

#include "framework/base/singleton.h"

namespace scene {

struct Shape {
    int count = 0;
    /// In canvas units.
    float radio = 0;
};

class AnimationRange : public Singleton<AnimationRange> {
public:
    using Flight = std::function<void(Handle<Node> icon, Handle<Node> target)>;

    /// Scatters icons round `center`, in canvas units from the middle. The action flies each, and hides it at the end.
    void PlayCircleAnim(int id, Vec2 center, Handle<Node> target, Shape sp, Flight action);
    /// Four icons, one after another. `center` is a widget's Position().
    void SelfFlyToTarget(int id, Vec2 center, Handle<Node> target);

    /// An icon of the item, shown. Hiding it frees it. None for an item without one.
    Handle<Node> GetTf(int id);

private:
    Routine Scatter(int id, Vec2 center, Handle<Node> target, Shape sp, Flight action);
    Routine Stream(int id, Vec2 center, Handle<Node> target);

    std::map<int, std::vector<Handle<Node>>> tfDic;
};

}  // namespace scene
