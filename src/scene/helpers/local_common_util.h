// Small jobs that the simulation and the panels share: asking for bubbles and widgets, finding a build's objects in
// the scene, and a few numbers. Without a restaurant, requests do nothing and lookups find nothing.
#pragma once

#include <array>

#include "engine/world/node.h"
#include "namespaces.h"
#include "scene/bubbles/bb_type.h"
#include "scene/helpers/scene_effects.h"

namespace economy {
class BuildItem;
}

namespace scene::LocalCommonUtil {

// Bubbles. One exists by the time its request returns.

void ShowBB(int type, Handle<Node> tf, int id, float num, std::string txt = {});
void ShowBB(int type, Handle<Node> tf, int id, float num, float param1, float param2, std::string txt = {});
void ShowBB(int type, Handle<Node> tf, int id, Vec2 offPos, float num, std::string txt = {});
void ShowBB(int type, Handle<Node> tf, int id, float num, float param1, float param2, Vec2 offPos,
            std::string txt = {});
void RecycleCBBData(int type, int id);
/// Shows (`param1` 1) or hides the first bubble of the kind that has this `num`, and leaves it out of the pool.
void ISShowBB(int type, int param1, int num);

// Widgets on the tables. `data` is the building and the position in it.

void SendWUI(int type, Handle<Node> tf, int id, std::vector<int> data, Vec3 off);
void SendHideWUI(int type, int id, float time = 0);
/// The extra offset of a table's widget.
Vec3 GetWUIPos(int lineIndex, int posIndex, int level);
Vec3 GetWUIPos(int buildId, int posIndex);

// Builds, by their type and their place in its list, from 0.

Handle<economy::BuildItem> GetBuildItemByTypeAndPos(int type, int pos);
Handle<Node> GetBuildBoxTfByType(int type, int pos);
Vec3 GetBuildPosByType(int type, int pos);
/// The click box of one position of a build.
Handle<Node> GetComBuildTfByIdAndPos(int id, int pos);

/// Goes down through first children to a node that has at least that many.
Handle<Node> GetTfTyByChildNum(Handle<Node> grid, int childNum);
void ShowAllChild(Handle<Node> grid);

// Numbers.

/// How many of an area's places are taken when a scene starts.
int GetImitateNum(int num);
/// How full a stall starts: 0 low, 1 half, 2 full. About one in seven starts low, and every second one half full.
int GetUpFoodType();
/// Services a minute of an area's built pieces, and of the tray lines.
int GetEfficientByAreaId(int areaId);
int GetTMEfficient(int areaId);

}  // namespace scene::LocalCommonUtil
