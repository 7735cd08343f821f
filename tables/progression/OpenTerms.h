#pragma once

#include "base/EnumNames.h"

namespace Campaign {

VESK_ENUM(OpenTermsType, int, (None, 0), (Chapter, 1), (TotalStage, 2), (Max, 3))

// What opens a campaign chapter: a cleared chapter or a number of cleared stages.
class OpenTerms {
public:
    // 0 to 2 stay; any other number is stored as Max.
    void termsID(int type) {
        termsType = type >= 0 && type <= 2 ? static_cast<OpenTermsType>(type) : OpenTermsType::Max;
    }
    bool isValid() const { return termsType != OpenTermsType::Max; }

    OpenTermsType termsType = OpenTermsType::None;
    int termsValue = 0;
};

}  // namespace Campaign
