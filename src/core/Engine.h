#pragma once

// The engine layer: recordsets over the register and the register file.
#include "Recordsets.h"
#include "RegisterFile.h"
