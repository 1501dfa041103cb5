#include "screens/facilities/reception/explain_panel.h"

#include "config/tables/customers.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"

namespace screens {

void ExplainPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(obj);
}

void ExplainPanel::OnShow(const PanelPayload&) {
    DataExplain();
}

void ExplainPanel::DataExplain() {
    const auto& factors = config::CustomerFlowFactor_DataBase::All();
    for (int i = 0; i < obj->ChildCount(); ++i) obj->Child(i)->SetActive(i < factors.Count());
    for (int i = 0; i < factors.Count(); ++i) {
        const Handle<Node> row = obj->Child(i);
        const config::Ints& range = factors[i].range;
        row->FindDeep("range")->Get<Text>()->SetText(Format("{0}%~{1}%：", range[0], range[1]));
        row->FindDeep("count")->Get<Text>()->SetText(
            Format(i == factors.Count() - 1 ? "+{0}%" : "{0}%", factors[i].factor));
    }
}

}  // namespace screens
