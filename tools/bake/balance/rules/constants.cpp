// The tunables whose values could stall a customer for good. The loader itself refuses lists that are too short.
#include "bake/balance/rules.h"

namespace bake {

void CheckConstants(Rules& rules) {
    const RowList& constants = rules.Table("AppConst");
    if (!rules.Require(constants.Count() == 1, constants, "the constants are missing")) return;
    const RowView& row = constants.rows.front();

    const std::size_t steps = row.Ints("CusQueueTime").size();
    rules.Require(row.Ints("CusQueueReduceMVRatio").size() == steps && row.Ints("CusQueueReduceMV").size() == steps,
                  row, "the three CusQueue lists must be equally long");
    rules.Require(std::ranges::all_of(row.Ints("MVInitParam"), [](int loss) { return loss > 0; }), row,
                  "MVInitParam must be above 0, or a lone diner never leaves");
}

}  // namespace bake
