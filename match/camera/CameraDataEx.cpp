#include "match/camera/CameraDataEx.h"

#include "engine/math/Random.h"

const CameraData* CameraDataEx::getData() const {
    if (dataList.empty()) return nullptr;
    return &dataList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(dataList.size())))];
}
