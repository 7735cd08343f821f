#pragma once

#include "base/EnumNames.h"
#include "engine/object/MonoBehaviour.h"

// What a stadium collider is, for the ball's bounces and the home-run checker.
VESK_ENUM(MeshAttribute, int, (NN_Normal, 0), (IR_WireMesh, 1), (HD_Cement, 2), (FS_Fence, 3), (WB_Web, 4),
          (MD_Mound, 5), (HR_HomerunChecker, 6), (HD_Stand, 7), (OT_Stadium, 8), (TG_Target, 9), (Max, 10))

// The mark on a stadium collider. A collider without one is invisible to the ball's sweeps.
class Attribute : public Engine::MonoBehaviour {
public:
    MeshAttribute m_MeshAttrib = MeshAttribute::NN_Normal;
    int targetID = 0;
};
