/*
 * Fills the text list from its bundle file and answers static lookups through the singleton.
 */
#include "tables/texts/StringTBL.h"

bool StringTBL::Initialize() { return lstString.Load("TBL", "String"); }

std::string_view StringTBL::GetString(int id, GameSetting::LANGUAGE language) {
    return Inst().lstString.GetString(id, language);
}
