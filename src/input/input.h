// The input layer: touches, virtual keys and key masks, the pad cursor,
// game pads, drags, the on-screen pad and vibration.
#pragma once

#include "input/cursor.h"
#include "input/drag.h"
#include "input/keymask.h"
#include "input/onscreen_pad.h"
#include "input/pad.h"
#include "input/touch.h"
#include "input/vibration.h"
#include "input/vkeys.h"
