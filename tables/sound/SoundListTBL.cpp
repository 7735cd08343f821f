/*
 * Loads the sound table into one list and asks that list first, then a second one, which Destroy
 * leaves untouched.
 */
#include "tables/sound/SoundListTBL.h"

std::string SoundListTBL::ToString() const { return lstSound.ToString(); }

bool SoundListTBL::Initialize() { return lstSound.Load("TBL", "SoundList", false); }

void SoundListTBL::Destroy() { lstSound.Clear(); }

const SoundData* SoundListTBL::GetSound(SoundGroupType groupType, int playType) {
    if (const SoundData* data = Inst().lstSound.GetSound(groupType, playType)) return data;
    return Fallback().GetSound(groupType, playType);
}

SoundList& SoundListTBL::Fallback() {
    // Built on the first call; its false flag keeps a miss in both lists silent.
    static SoundList list("AppSoundTBL", false);
    return list;
}
