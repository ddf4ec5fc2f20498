#include "ui/widgets/equip_compare.h"

namespace game {}  // namespace game
