/*
 * Shows one build in the scene. BuildData attaches the saved record and sets the built, lock and
 * dust sheet objects; ShowBuild then picks the model and the shadow of one level. Levels count
 * from 1 and the lists from 0, with level 0 for not built. The lookups of renderers, positions and
 * boxes start from `level`, so BuildData has to run before they can follow the saved state.
 */
#include "economy/placed/build_item.h"

#include "config/fixed_constants.h"
#include "economy/builds/build_area_mgr.h"
#include "engine/world/fields.h"
#include "framework/save/records/builds.h"

namespace economy {
namespace {

constexpr float kSparkleSeconds = 0.4f;

}  // namespace

Renderers MeshesUnder(Handle<Node> model, Search search) {
    if (!model) return {};
    const auto meshes = model->GetAllInChildren<MeshRenderer>(search);
    return {meshes.begin(), meshes.end()};
}

void BuildItem::Bind(Fields& fields) {
    BIND(id, buildPos, showPos, unLockObj, lockObj, effects);
    BIND_OPTIONAL(dustSheet, buildEff, effectGrid);
}

void BuildItem::BuildData(std::shared_ptr<BuildDataModel> record) {
    buildDataModel = std::move(record);
    // A copy: a later change to the shared record doesn't reach it until the record is bound
    // again.
    level = buildDataModel->level;
    SetIsUnLock(level > 0);
}

bool BuildItem::IsBoundTo(int buildId) const {
    return buildDataModel && buildDataModel->id == buildId;
}

void BuildItem::ShowBuild(bool) {
    ShowOnly(buildDataModel ? buildDataModel->level : 0);
}

// Shows a level without saving it: `level` and the record stay as they were.
void BuildItem::ShowBuild(std::string_view, int shownLevel) {
    SetIsUnLock(shownLevel != 0);
    ShowOnly(shownLevel);
}

// Level 2 shows entry 1 and hides the others; level 0 matches none, so everything goes off.
void BuildItem::ShowOnly(int shownLevel) {
    for (int i = 0; i < std::ssize(buildPos); ++i) buildPos[i]->SetActive(i + 1 == shownLevel);
    for (int i = 0; i < std::ssize(showPos); ++i) showPos[i]->SetActive(i + 1 == shownLevel);
}

void BuildItem::SetModelsShown(bool shown) {
    // Switching the parent leaves each level's own state alone, so the same model is back when it
    // is shown again.
    buildPos.at(0)->Parent()->SetActive(shown);
    if (!showPos.empty()) showPos[0]->Parent()->SetActive(shown);
}

void BuildItem::SetIsUnLock(bool built) {
    isUnLock = built;
    unLockObj->SetActive(built);
    UpdateCanUnlockInfo();
}

void BuildItem::UpdateCanUnlockInfo() {
    lockObj->SetActive(!isUnLock && buildDataModel &&
                       BuildAreaMgr::Instance().ISCanUnLockData(StallAreaType, buildDataModel->id));
    // Relies on the lock object having just been set: an unbuilt place shows either the lock or
    // the dust sheet, and a built one neither.
    if (dustSheet) dustSheet->SetActive(!isUnLock && !lockObj->IsActive());
}

void BuildItem::PlayerEffect() {
    // The terrace's first railing comes with the terrace, and has no one spot to sparkle at.
    if (!buildEff || (IsBoundTo(config::APPConst::wwhlId) && buildDataModel->level == 1)) return;
    const Handle<Node> anchor = id == config::APPConst::zdtId ? GetShowOneLevelBuildBox() : GetShowBuildBoxTf();
    Flash(buildEff, anchor->Position(), kSparkleSeconds);
}

void BuildItem::Flash(Handle<Node> effect, Vec3 position, float seconds) {
    effect->SetPosition(position);
    // Off and on again, so that an effect still running starts afresh.
    effect->SetActive(false);
    effect->SetActive(true);
    // Without this, the end of an earlier flash would cut the new one short.
    flashEnd.Stop();
    flashEnd = After(seconds, [effect] { effect->SetActive(false); });
}

Renderers BuildItem::RenderersOf(int atLevel, Search search) const {
    // A level outside the build's range gives an empty list, which the callers turn into null or a
    // zero position.
    return HasLevel(atLevel) ? MeshesUnder(buildPos[atLevel - 1]->Child(0), search) : Renderers();
}

Vec3 BuildItem::GetShowBuildPos() const {
    // Naming the class keeps the call on this version even if a derived class overrides it.
    return BuildItem::GetShowBuildPos(0, level);
}

Vec3 BuildItem::GetShowBuildPos(int pos, int atLevel) const {
    const Handle<Renderer> first = BuildItem::GetShowBuildMR(pos, atLevel);
    return first ? first->WorldBounds().Center() : Vec3(0);
}

Handle<Node> BuildItem::GetComboTf(int, int index, int atLevel) const {
    const Handle<Renderer> first = BuildItem::GetShowBuildMR(index, atLevel);
    return first ? first->node : nullptr;
}

Handle<Renderer> BuildItem::GetShowBuildMR() const {
    // An unbuilt place is looked up as level 1; the result is still null if no renderer there is
    // active.
    return BuildItem::GetShowBuildMR(0, HasLevel(level) ? level : 1);
}

Handle<Renderer> BuildItem::GetShowBuildMR(int, int atLevel) const {
    const Renderers shown = RenderersOf(atLevel, Search::ActiveOnly);
    return shown.empty() ? nullptr : shown.front();
}

Renderers BuildItem::GetShowBuildMRS(int, int atLevel) const {
    return RenderersOf(atLevel, Search::ActiveOnly);
}

Handle<Node> BuildItem::GetShowBuildBoxTf() const {
    // Level 3 uses box 2, and an unbuilt place uses box 0.
    return GetNorBuildBoxByIndex(HasLevel(level) ? level - 1 : 0);
}

void BuildItem::HideShow() {
    for (const Handle<Node>& shadow : showPos) shadow->SetActive(false);
}

void BuildItem::HidePlayEffect() {
    if (effectGrid) effectGrid->SetActive(false);
}

void BuildItem::InitEffectPos() {
    // The grid goes on and each effect off, so that an effect can later be shown by itself.
    effectGrid->SetActive(true);
    effects = effectGrid->Children();
    for (int i = 0; i < std::ssize(effects); ++i) {
        effects[i]->name = fmt::format("effect{}", i);
        effects[i]->SetActive(false);
    }
    LogError("成功");
}

}  // namespace economy
