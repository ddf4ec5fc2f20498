// The effect slots as the start-up chain, the map load, the field and the
// battle reset and step them.
#pragma once

#include "battle/rules/effect_slots.h"
