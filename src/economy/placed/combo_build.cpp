/*
 * Shows builds whose positions each have their own level. A model is found as child pos of
 * combuildGrid[level - 1], and the other methods rest on that layout. ShowBuild takes the
 * positions from the registry and passes each to ShowComBuild, which can also redraw a single one.
 */
#include "economy/placed/combo_build.h"

#include "economy/builds/build_mgr.h"
#include "engine/world/fields.h"
#include "scene/helpers/local_common_util.h"

namespace economy {
namespace {

constexpr float kPositionEffectSeconds = 1;

}  // namespace

template <class Base>
void ComboBuild<Base>::Bind(Fields& fields) {
    Base::Bind(fields);
    BIND(combuildGrid, boxGrid);
    BIND_OPTIONAL(chairEffect, buildPosGrid);
}

template <class Base>
void ComboBuild<Base>::ShowBuild(bool isEffect) {
    // Positions may stand at different levels at once, so all the level holders stay on and
    // ShowComBuild switches the models inside them.
    for (const Handle<Node>& holder : this->buildPos) holder->SetActive(true);
    // Until a record is bound, the item's own id serves for the lookup.
    const int buildId = this->MBuildDataModel() ? this->MBuildDataModel()->id : this->id;
    const Positions* positions = BuildMgr::GetCommboById(buildId);
    if (!positions) return;
    for (const auto& position : *positions) ShowComBuild(position->pos, position->level, isEffect);
}

template <class Base>
void ComboBuild<Base>::ShowComBuild(int pos, int atLevel, bool isPlayEff) {
    // At level 2 the position's model in combuildGrid[1] is turned on and those of the other
    // levels off. Level 0 matches none, so the position is left bare and the method ends below.
    for (int i = 0; i < std::ssize(combuildGrid); ++i) combuildGrid[i]->Child(pos)->SetActive(atLevel == i + 1);
    const Handle<Node> shown = GetShowBuildTf(pos, atLevel);
    if (!shown) return;
    scene::LocalCommonUtil::ShowAllChild(shown);
    if (isPlayEff) PlayComEffect(pos, atLevel);
}

template <class Base>
void ComboBuild<Base>::PlayComEffect(int pos, int atLevel) {
    const Handle<Renderer> mesh = FirstMesh(pos, atLevel, Search::IncludeHidden);
    if (chairEffect && mesh) this->Flash(chairEffect, mesh->WorldBounds().Center(), kPositionEffectSeconds);
}

template <class Base>
Handle<Node> ComboBuild<Base>::GetShowBuildTf(int pos, int atLevel) const {
    // Level 0 and levels past the last give null, which MeshesUnder accepts.
    return atLevel >= 1 && atLevel <= std::ssize(combuildGrid) ? combuildGrid[atLevel - 1]->Child(pos) : nullptr;
}

template <class Base>
Renderers ComboBuild<Base>::GetShowBuildMRS(int pos, int atLevel) const {
    return MeshesUnder(GetShowBuildTf(pos, atLevel), Search::IncludeHidden);
}

template <class Base>
Handle<Renderer> ComboBuild<Base>::FirstMesh(int pos, int atLevel, Search search) const {
    const Renderers meshes = MeshesUnder(GetShowBuildTf(pos, atLevel), search);
    return meshes.empty() ? nullptr : meshes.front();
}

template <class Base>
void ComboBuild<Base>::InitBuildGrid() {
    this->buildPos = buildPosGrid->Children();
    combuildGrid.clear();
    // Entries follow the order of the holders, so buildPosGrid must list its children from level 1
    // upwards.
    for (const Handle<Node>& holder : this->buildPos) {
        combuildGrid.push_back(scene::LocalCommonUtil::GetTfTyByChildNum(holder->Child(0), 2));
    }
}

// The header declares these instantiations extern and the bodies are only here, so another Base
// needs its own line or it won't link.
template class ComboBuild<BuildEquip>;
template class ComboBuild<BuildAdorn>;

Handle<Renderer> BuildChair::GetShowBuildMR(int pos, int atLevel) const {
    return FirstMesh(pos, atLevel, Search::IncludeHidden);
}

Vec3 BuildAdornCom::GetShowBuildPos(int pos, int atLevel) const {
    return GetShowBuildMR(pos, std::max(atLevel, 1))->WorldBounds().Center();
}

Handle<Renderer> BuildAdornCom::GetShowBuildMR(int pos, int atLevel) const {
    return FirstMesh(pos, atLevel, Search::ActiveOnly);
}

}  // namespace economy
