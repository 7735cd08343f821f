#pragma once

#include "match/camera/CameraData.h"

#include <vector>

// Several rows of one camera type; every getData draws one of them at random.
class CameraDataEx : public ICameraData {
public:
    explicit CameraDataEx(std::vector<CameraData> rows) : dataList(std::move(rows)) {}

    bool isValid() const override { return !dataList.empty(); }
    CameraType getType() const override { return dataList.empty() ? CameraType::None : dataList[0].type; }
    const CameraData* getData() const override;

    std::vector<CameraData> dataList;
};
