/*
 * Draws a random tip from the loaded rows and returns a view of its text, or logs the miss and
 * returns empty.
 */
#include "tables/texts/StringTipTBL.h"

#include "base/Format.h"
#include "base/TableLoad.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"

const StringTipData* StringTipTBL::TryGetRandom() const {
    const int count = static_cast<int>(lstData.size());
    const int index = Engine::Random::Range(0, count);
    // With no tips count is 0, so a draw of 0 fails this test and gives null.
    return index < count ? &lstData[static_cast<size_t>(index)] : nullptr;
}

std::string_view StringTipTBL::GetRandomTip() {
    const StringTipTBL& self = Inst();
    if (const StringTipData* tip = self.TryGetRandom()) return tip->szString;
    Engine::Debug::LogError(Text::Format("[TBL] {0} : data({1}) is not exists!", self.ToString(), "random"));
    return {};
}
