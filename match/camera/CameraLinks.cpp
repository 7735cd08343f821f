#include "match/camera/CameraLinks.h"

namespace Match {

CameraLinks& CameraLinks::Current() {
    static CameraLinks links;
    return links;
}

}  // namespace Match
