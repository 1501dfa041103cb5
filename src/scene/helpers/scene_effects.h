// Pooled effects, in the scene and over the panels. Each call returns at once.
#pragma once

#include "engine/world/tween.h"
#include "namespaces.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {
struct AwardData;
}

namespace scene::LocalCommonUtil {

/// Takes an effect from the pool and puts it there.
Handle<Node> PlayAt(std::string_view name, Vec3 pos);
/// The same, but moved towards the camera so that no furniture hides it.
Handle<Node> PlayInFront(std::string_view name, Vec3 pos);

/// Over the build at that place of its type's list, as it reaches this level.
void PlayBuildEff(int type, int id, int pos, int level);
/// False for an area that has no effect of its own.
bool PlayBuildAreaEffByAreaId(int id, Vec3 pos);
/// Coins rise over someone who pays.
void PlayMoneyFlyEff(Handle<Node> customer);

// These fly over the panels, between the Position()s of widgets. On landing they go back to the pool and call the
// action.

/// A spark that jumps `power` high, and may leave a marker for a second.
void FlyHighlightEffects(Vec3 startPos, Vec3 endPos, Action action, bool isPlayEndEff, int power, int time, float scale,
                         float delay);
void FlyComEffects(std::string_view name, Vec3 startPos, Vec3 endPos, float delay, float time, Action action,
                   Ease ease);
/// Dips to one side before it flies. The action comes after 0.8 seconds.
void FlyStar_2(std::string_view assetName, Vec3 startPoint, Vec3 endPoint, Action action);

/// In a panel: a dish swells and flies to `end`. `targetImg` takes its picture at once.
void FoodFly(Handle<Image> img, Vec3 end, Action action, Handle<Image> targetImg);
/// The item's picture and the amount.
void SetAward(Handle<Image> icon, Handle<Text> txt, const economy::AwardData& ad);

}  // namespace scene::LocalCommonUtil
