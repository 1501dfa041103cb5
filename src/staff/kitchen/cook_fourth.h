// The baker stays in one place, and takes no part in hand-overs.
#pragma once

#include "staff/kitchen/cook.h"

namespace staff {

class Cook_fourth : public Cook {
public:
    void Bind(Fields& fields) override;
    void InitPosition(Handle<Node> birth, int index) override;
    void ReadyMode(Handle<Node> points) override;
    bool CanHandOver() const override { return false; }
    std::string_view Activity() const override { return CurrentClip(); }

protected:
    void LoadSkeleton() override {}
    void OnUpdate() override;

private:
    void SetWorking(bool working);

    bool isWork = false;
};

}  // namespace staff
