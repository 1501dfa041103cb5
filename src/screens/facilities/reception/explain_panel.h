// The reception's help: how the share of good reviews changes the flow of customers.
#pragma once

#include "framework/panels/ui_base.h"

namespace screens {

class ExplainPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnShow(const PanelPayload& payload) override;

private:
    /// The table of flow factors, a row each.
    void DataExplain();

    /// Its children are the table's rows, each with a "range" and a "count".
    Handle<Node> obj;
};

}  // namespace screens
