// A coin lying in the restaurant, worth something to whoever picks it up.
#pragma once

#include "engine/world/component.h"
#include "namespaces.h"

namespace economy {

class DropCoin : public Component {
public:
    void Bind(Fields& fields) override;

    void BuildData(int num) { coinNum = num; }
    /// Pays, and returns the coin to the pool.
    void PackUpCoin();

    int coinNum = 10;
};

}  // namespace economy
