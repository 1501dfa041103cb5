// A stall, a piece of equipment or a decoration as it stands in the scene: it holds every level and shows one.
#pragma once

#include "engine/render/renderer.h"
#include "namespaces.h"

namespace framework {
struct BuildDataModel;
}

namespace economy {

/// Empty where a build has nothing to show.
using Renderers = std::vector<Handle<Renderer>>;

class BuildItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shares the record with the registry. The model changes only with ShowBuild.
    void BuildData(std::shared_ptr<BuildDataModel> record);
    /// Null until the scene has started.
    const std::shared_ptr<BuildDataModel>& MBuildDataModel() const { return buildDataModel; }
    bool IsBoundTo(int buildId) const;

    virtual void ShowBuild(bool isEffect);
    void ShowBuild(std::string_view mPath, int shownLevel);
    void HideBuildModel() { SetModelsShown(false); }
    void ShowBuildModel() { SetModelsShown(true); }
    void SetIsUnLock(bool built);
    void UpdateCanUnlockInfo();
    /// A short sparkle.
    void PlayerEffect();

    // These two are for builds that are made of positions.
    virtual void ShowComBuild(int /*pos*/, int /*atLevel*/, bool /*isPlayEff*/) {}
    virtual void PlayComEffect(int /*pos*/, int /*atLevel*/) {}

    // What is shown. Without a level they mean the bound one; only a build of positions reads `pos`.

    /// The middle of the model.
    Vec3 GetShowBuildPos() const;
    virtual Vec3 GetShowBuildPos(int pos, int atLevel) const;
    Handle<Node> GetComboTf(int buildId, int index, int atLevel) const;
    Handle<Renderer> GetShowBuildMR() const;
    virtual Handle<Renderer> GetShowBuildMR(int pos, int atLevel) const;
    Renderers GetShowBuildMRS() const { return RenderersOf(level, Search::ActiveOnly); }
    /// Hidden parts too.
    Renderers GetShowBuildMRS(int mLevel) const { return RenderersOf(mLevel, Search::IncludeHidden); }
    virtual Renderers GetShowBuildMRS(int pos, int atLevel) const;

    // Click boxes, which are also where bubbles, the camera and staff go.

    virtual Handle<Node> GetShowBuildBoxTf() const;
    virtual Handle<Node> GetShowBuildBoxTf(int /*pos*/) const { return GetShowBuildBoxTf(); }
    Handle<Node> GetShowOneLevelBuildBox() const { return GetNorBuildBoxByIndex(0); }
    Handle<Node> GetNorBuildBoxByIndex(int index) const { return buildPos.at(index)->Child(1); }

    // For the scene editor.

    void HideShow();
    void HidePlayEffect();
    void InitEffectPos();

    int id = 0;
    int level = 0;
    bool isUnLock = false;
    /// One holder a level, whose child 0 is the model and child 1 the click box; and one shadow a level, if any.
    std::vector<Handle<Node>> buildPos, showPos;
    /// Shown once it is built, and while it is next in line to be.
    Handle<Node> unLockObj, lockObj;
    /// Shown until then, so that a young restaurant isn't a bare floor.
    Handle<Node> dustSheet;
    Handle<Node> buildEff;
    Handle<Node> effectGrid;
    std::vector<Handle<Node>> effects;

protected:
    /// Restarts the effect there and hides it after that long.
    void Flash(Handle<Node> effect, Vec3 position, float seconds);

private:
    bool HasLevel(int atLevel) const { return atLevel >= 1 && atLevel <= std::ssize(buildPos); }
    Renderers RenderersOf(int atLevel, Search search) const;
    void ShowOnly(int shownLevel);
    void SetModelsShown(bool shown);

    std::shared_ptr<BuildDataModel> buildDataModel;
    TaskHandle flashEnd;
};

class BuildEquip : public BuildItem {};
class BuildAdorn : public BuildItem {};

/// Every mesh on or below a node, which may be missing.
Renderers MeshesUnder(Handle<Node> model, Search search);

}  // namespace economy
