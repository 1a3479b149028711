#pragma once
// What the cities read of the subsystems built after them or beside them, by name; each name is
// checked at start-up of the full build.
#include "platform/late.h"

namespace cities::later {

using stalvorn::LateField;
using stalvorn::LateType;

}  // namespace cities::later
