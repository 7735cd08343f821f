/*
 * Performs the whole queued load in one step, then marks it finished.
 */
#include "engine/asset/ResourceRequest.h"

#include "engine/asset/Resources.h"

namespace Engine {

void ResourceRequest::Step() {
    asset = kind_ ? Resources::Load(path_, *kind_) : Resources::Load(path_);
    Finish();
}

}  // namespace Engine
