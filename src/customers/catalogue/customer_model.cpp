/*
 * Builds a variant from its table rows: index picks the CustomerAttributes columns,
 * rowOrder[index] the CustomerNormal ones. FWYTipRatio() adds a configured bonus to its column.
 */
#include "customers/catalogue/customer_model.h"

#include "config/app_const.h"

namespace customers {

using namespace config;

CustomerModel::CustomerModel(int index, const CustomerNormal_Property& row, int chapter)
    : id(row.ID),
      index(index),
      orderIndex(row.rowOrder[index]),
      cnTab(&row),
      cTab(CustomerAttributes_DataBase::GetPropertyByID(row.ID, chapter)) {}

int CustomerModel::FWYTipRatio() const {
    return cTab->FWYTipRatio[index] + AppConst().comIntParam5[1];
}

}  // namespace customers
