#pragma once

#include "base/EnumNames.h"

namespace Vesk::Mechanism {

// What a tag at a base does: a cast to the runner, the tag itself, or its cancellation.
VESK_ENUM(BASE_TAG_TYPE, int, (None, 0), (Base_Tag_Cast, 1), (Base_Tag_Action, 2), (Base_Tag_Cancel, 3))

}  // namespace Vesk::Mechanism
