#pragma once

#include "base/MsgID.h"
#include "core/app/AppData.h"

#include <span>

class g_AppManager;

// The app manager object, the first initialisation (settings, edition, built-in texts), the
// back key and quitting.
class AppMaster {
public:
    // The component of "[App]", made (and kept across scene loads) when there is none.
    static g_AppManager* appMgr();
    static void Initialize();
    static std::span<const AppData::Step> InitializeSteps();

    // An open screen first, then the registered scene, then one scene back. Always true.
    static bool OnBack();
    // Saves the preference store, flushes the log and ends the application.
    static void ForceQuit();
    static void OnUpdateVersion(MsgID answer);
    static void ShowGameExit();
    static void OnForceQuit(MsgID answer);

    // The back key and the console gesture exist on the phones and in the development editor.
    static bool IsBackKeyPlatform();
};
