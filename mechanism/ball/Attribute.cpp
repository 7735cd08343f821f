/*
 * Registers the collider mark and its kinds under text names, so that stored stadium objects can
 * be read back into Attribute components.
 */
#include "mechanism/ball/Attribute.h"

#include "engine/serialize/ComponentRegistry.h"

// These pairs repeat MeshAttribute by hand, so a kind added in the header needs its pair here too.
VESK_REGISTER_ENUM(MeshAttribute, "MeshAttribute", {"NN_Normal", MeshAttribute::NN_Normal},
                   {"IR_WireMesh", MeshAttribute::IR_WireMesh}, {"HD_Cement", MeshAttribute::HD_Cement},
                   {"FS_Fence", MeshAttribute::FS_Fence}, {"WB_Web", MeshAttribute::WB_Web},
                   {"MD_Mound", MeshAttribute::MD_Mound}, {"HR_HomerunChecker", MeshAttribute::HR_HomerunChecker},
                   {"HD_Stand", MeshAttribute::HD_Stand}, {"OT_Stadium", MeshAttribute::OT_Stadium},
                   {"TG_Target", MeshAttribute::TG_Target}, {"Max", MeshAttribute::Max})

VESK_COMPONENT(Attribute, "Attribute", Engine::MonoBehaviour) {
    f.Field("m_MeshAttrib", &Attribute::m_MeshAttrib);
    f.Field("targetID", &Attribute::targetID);
}
