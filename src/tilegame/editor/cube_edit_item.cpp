/*
 * Makes a tap flip the cell's mark, which is stored only as whether iconObj is active.
 */
#include "tilegame/editor/cube_edit_item.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"

namespace tilegame {

void CubeEditItem::Bind(Fields& fields) {
    BIND(selBtn, iconObj);
}

void CubeEditItem::OnWake() {
    selBtn->onClick.Add(this, [this] { SetSelect(!IsMarked()); });
}

}  // namespace tilegame
