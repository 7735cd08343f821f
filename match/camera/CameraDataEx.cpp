/*
 * Draws one of a camera type's rows at each call, so repeated calls may give different shots; keep
 * the result if one shot is needed throughout.
 */
#include "match/camera/CameraDataEx.h"

#include "base/EnumNames.h"
#include "engine/log/Debug.h"

const CameraData* CameraDataEx::getData() const {
    if (dataList.empty()) return nullptr;
    if (!random_) {
        Engine::Debug::LogError("[CAMERA] no random draw for the rows of " + EnumName(getType()) +
                                ": the first row is taken");
        return &dataList[0];
    }
    const int size = static_cast<int>(dataList.size());
    const int i = random_(0, size);
    // An index outside the list falls back to the first row.
    return &dataList[static_cast<size_t>(i >= 0 && i < size ? i : 0)];
}
