#pragma once

#include "base/EnumNames.h"
#include "tables/progression/ITerms.h"

namespace Campaign {

VESK_ENUM(EnterTermsType, int, (None, -1), (TeamLevel, 0), (TeamRating, 1), (Max, 2))

// What a campaign chapter needs of the team before it may be entered.
class EnterTerms {
public:
    // -1 to 1 stay; any other number is stored as Max.
    void termsID(int type) {
        termsType = type >= -1 && type <= 1 ? static_cast<EnterTermsType>(type) : EnterTermsType::Max;
    }
    bool isValid() const { return termsType == EnterTermsType::TeamLevel || termsType == EnterTermsType::TeamRating; }

    bool IsSatisfy(const ITerms& source) const {
        switch (termsType) {
            case EnterTermsType::None: return true;
            case EnterTermsType::TeamLevel: return source.teamLv() >= termsValue;
            case EnterTermsType::TeamRating: return source.teamRating() >= termsValue;
            default: return false;
        }
    }

    EnterTermsType termsType = EnterTermsType::None;
    int termsValue = 0;
};

}  // namespace Campaign
