// Every saved class, for the few files that handle the whole record.
#pragma once

#include "framework/save/player_data.h"
#include "framework/save/records/areas.h"
#include "framework/save/records/builds.h"
#include "framework/save/records/customers.h"
#include "framework/save/records/facilities.h"
#include "framework/save/records/profile.h"
#include "framework/save/records/progress.h"
#include "framework/save/records/reviews.h"
#include "framework/save/records/staff.h"
#include "framework/save/records/wallet.h"
