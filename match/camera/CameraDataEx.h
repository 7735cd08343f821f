#pragma once

#include "match/camera/CameraData.h"

#include <vector>

// Several rows of one camera type; every getData draws one of them with the camera's own draw,
// so which shot is seen never moves a draw of the play.
class CameraDataEx : public ICameraData {
public:
    CameraDataEx(std::vector<CameraData> rows, CameraRandomRange random)
        : dataList(std::move(rows)), random_(std::move(random)) {}

    bool isValid() const override { return !dataList.empty(); }
    CameraType getType() const override { return dataList.empty() ? CameraType::None : dataList[0].type; }
    const CameraData* getData() const override;

    std::vector<CameraData> dataList;

private:
    CameraRandomRange random_;
};
