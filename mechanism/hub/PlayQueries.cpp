/*
 * Decides from the hub's option and foul flag whether a rewind is ruled out; without a hub both
 * pointers are null and it returns false.
 */
#include "mechanism/hub/PlayQueries.h"

#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"

namespace Vesk::Mechanism::PlayQueries {

bool IsNoRewind() {
    const Option* option = Instance::OPTION();
    const InfoContainer* info = Instance::INFO_CONTAINER();
    return (option && option->GetFlag(Option::Flag::Disable_HitRewind)) || (info && info->isFoul);
}

}  // namespace Vesk::Mechanism::PlayQueries
