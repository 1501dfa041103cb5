// Builds made of positions that are levelled one by one, such as a room's tables or the cubicles.
#pragma once

#include "economy/placed/build_item.h"

namespace economy {

/// What the two kinds share. Base is BuildEquip or BuildAdorn.
template <class Base>
class ComboBuild : public Base {
public:
    using Base::GetShowBuildBoxTf, Base::GetShowBuildMR, Base::GetShowBuildMRS, Base::GetShowBuildPos, Base::ShowBuild;

    void Bind(Fields& fields) override;

    void ShowBuild(bool isEffect) override;
    void ShowComBuild(int pos, int atLevel, bool isPlayEff) override;
    void PlayComEffect(int pos, int atLevel) override;

    /// The position's model at that level; none for level 0.
    Handle<Node> GetShowBuildTf(int pos, int atLevel) const;
    Renderers GetShowBuildMRS(int pos, int atLevel) const override;
    Handle<Node> GetShowBuildBoxTf(int pos) const override { return boxGrid->Child(pos); }

    /// For the scene editor: refills `buildPos` and `combuildGrid` from `buildPosGrid`.
    void InitBuildGrid();

    /// One for all the positions.
    Handle<Node> chairEffect;
    /// One a level; child p is position p.
    std::vector<Handle<Node>> combuildGrid;
    Handle<Node> buildPosGrid;
    /// Child p is the click box of position p.
    Handle<Node> boxGrid;

protected:
    Handle<Renderer> FirstMesh(int pos, int atLevel, Search search) const;
};

extern template class ComboBuild<BuildEquip>;
extern template class ComboBuild<BuildAdorn>;

class BuildChair : public ComboBuild<BuildEquip> {
public:
    using ComboBuild::GetShowBuildBoxTf, ComboBuild::GetShowBuildMR, ComboBuild::GetShowBuildPos;

    Vec3 GetShowBuildPos(int pos, int) const override { return GetShowBuildBoxTf(pos)->Position(); }
    Handle<Renderer> GetShowBuildMR(int pos, int atLevel) const override;
    Handle<Node> GetShowBuildBoxTf() const override { return GetShowBuildBoxTf(0); }
};

class BuildAdornCom : public ComboBuild<BuildAdorn> {
public:
    using ComboBuild::GetShowBuildMR, ComboBuild::GetShowBuildPos;

    Vec3 GetShowBuildPos(int pos, int atLevel) const override;
    Handle<Renderer> GetShowBuildMR(int pos, int atLevel) const override;
};

}  // namespace economy
