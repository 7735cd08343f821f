#pragma once

#include "engine/object/MonoBehaviour.h"

// The component of the persistent object "[App]": every frame the back key (at most once per
// 0.5 s of unscaled time), the developer console gesture, and the app timers. It also hosts
// the app's resumable tasks.
class g_AppManager : public Engine::MonoBehaviour {
public:
    void Update() override;
    void OnDestroy() override;

    // Unscaled time of the last accepted back key.
    static inline float backTime = 0.0f;
};
