/*
 * Unloads the held bundle at most once, skipping a null or already unloaded one.
 */
#include "core/assets/ABBundle.h"

void ABBundle::UnLoad() {
    if (bundle && !bundle->isUnloaded()) bundle->Unload(true);
}
