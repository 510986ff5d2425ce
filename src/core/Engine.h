#pragma once

// The engine layer: the open register (Database) and recordsets over it.
#include "Database.h"
#include "Recordsets.h"
