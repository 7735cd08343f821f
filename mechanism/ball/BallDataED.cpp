/*
 * Carries one pitch record's values into an editor component and registers its plain fields by
 * name for serialization.
 */
#include "mechanism/ball/BallDataED.h"

#include "engine/serialize/ComponentRegistry.h"

VESK_COMPONENT(BallDataED, "BallDataED", Engine::MonoBehaviour) {
    f.Field("TID", &BallDataED::TID);
    f.Field("dataName", &BallDataED::dataName);
    f.Field("count", &BallDataED::count);
    f.Field("inTime", &BallDataED::inTime);
    f.Field("outTime", &BallDataED::outTime);
    f.Field("minSpeed", &BallDataED::minSpeed);
    f.Field("maxSpeed", &BallDataED::maxSpeed);
    f.Field("throwSpeedRatio", &BallDataED::throwSpeedRatio);
}

void BallDataED::SetData(const BallData& data) {
    TID = data.TID;
    dataName = data.dataName;
    count = data.count;
    // SPMax and SPMin are not among the fields registered above, so this copy of the two pointers
    // is what fills them.
    SPMax = data.SPMax;
    SPMin = data.SPMin;
    inTime = data.inTime;
    outTime = data.outTime;
    minSpeed = data.minSpeed;
    maxSpeed = data.maxSpeed;
    throwSpeedRatio = data.throwSpeedRatio;
}
