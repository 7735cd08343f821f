#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "tables/sound/SoundList.h"

#include <string>

// The design table "SoundList": every sound file with its group, key number, volume and loop
// flag. Refilled at every login, so callers copy what they keep. Written by hand: it wraps the
// sound list, which has its own lookups.
class SoundListTBL : public Singleton<SoundListTBL>, public ITable {
public:
    std::string ToString() const override;  // "SoundListTBL(14)"
    bool Initialize() override;             // false when the file is missing
    void Destroy() override;

    // The table first, then the fallback list; null for a miss in both, which is not logged.
    static const SoundData* GetSound(SoundGroupType groupType, int playType);
    // A list no flow fills today, read after the table: the app sound clears it when it ends.
    static SoundList& Fallback();

    const SoundList& list() const { return lstSound; }

protected:
    SoundListTBL() = default;

private:
    SoundList lstSound{"SoundListTBL", false};
};
