// Pooled effects that play once and go back by themselves.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace economy {

class BuildEffBase : public Component {
public:
    void Bind(Fields& fields) override;

    /// The part that shows.
    Handle<Node> effObj;
    float playEffTime = 1;

protected:
    virtual void InitData() {}

    void OnWake() override { InitData(); }
    void OnEnable() override;

private:
    void AniPlayCom();
};

/// A stall is built for the first time.
class BuildPutUpEff : public BuildEffBase {
protected:
    void InitData() override { playEffTime = 2.2f; }
};

/// A customer pays.
class BuildFlyMoneyItem : public BuildEffBase {
protected:
    void InitData() override { playEffTime = 3; }
};

}  // namespace economy
