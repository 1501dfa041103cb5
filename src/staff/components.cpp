/*
 * Registers the staff's component types with the engine in one function: the controller and path
 * lines, then the workers, then their bubbles and pictures. Types are listed by hand, since
 * deriving from a listed class, as SeniorChef does, adds nothing.
 */
#include "staff/components.h"

#include "engine/world/registry.h"
#include "staff/cleaning/cleaner.h"
#include "staff/kitchen/cargo_texture.h"
#include "staff/kitchen/connect_time.h"
#include "staff/kitchen/cook_fourth.h"
#include "staff/kitchen/senior_chef.h"
#include "staff/restocking/super_stock.h"
#include "staff/service/reception.h"
#include "staff/service/usher.h"
#include "staff/service/waiter.h"
#include "staff/staff_controller.h"
#include "staff/staff_path_line_mgr.h"
#include "staff/stock_bb.h"

namespace staff {

void RegisterStaffComponents() {
    Components().Add<StaffController, StaffPathLineMgr>();
    Components().Add<Reception, Usher, Waiter, Stock, SuperStock, Cook, SeniorChef, Cook_fourth, Cleaner>();
    Components().Add<StockBB, StockAccelerate, ConnectTime, CargoTexture>();
}

}  // namespace staff
