#pragma once

#include "base/ITable.h"
#include "base/Singleton.h"
#include "base/settings/GameSetting.h"
#include "tables/texts/StringList.h"

#include <string>
#include <string_view>

// The downloaded texts by string id ("String" in the bundle group). Refilled at every login:
// the views it hands out do not outlive the next Destroy. Written by hand: it wraps the text
// list, which has its own lookups.
class StringTBL : public Singleton<StringTBL>, public ITable {
public:
    std::string ToString() const override { return lstString.ToString(); }  // "String(12)"
    bool Initialize() override;
    void Destroy() override { lstString.Clear(); }

    // Empty when the id or its slot is missing; never logged.
    static std::string_view GetString(int id, GameSetting::LANGUAGE language);

    const StringList& list() const { return lstString; }

protected:
    StringTBL() = default;

private:
    StringList lstString{"String", false};
};
