#include "economy/components.h"

#include "economy/wallet/drop_coin.h"
#include "engine/world/registry.h"

namespace economy {

void RegisterEconomyComponents() {
    Components().Add<DropCoin>();
}

}  // namespace economy
