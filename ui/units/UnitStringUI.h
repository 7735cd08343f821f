#pragma once

#include "base/Format.h"
#include "tables/Utility.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIUtil.h"
#include "ui/units/UnitS.h"

#include <string_view>
#include <vector>

namespace Engine {
class Text;
}

namespace Unit {

// The fixed captions of a box: text widgets with their string ids, set up in the template
// and filled by index.
class UnitStringUI : public UIBase {
public:
    // Every entry's string id text into its widget, in list order.
    void Apply();

    // Nothing without a view or for an index outside its list.
    template <class... Args>
    static void Set(UnitStringUI* view, int index, int stringID, const Args&... args) {
        UnitS::String* entry = view ? view->At(index) : nullptr;
        if (!entry) return;
        entry->stringID = stringID;
        UIUtil::SetText(entry->txtStrings.get(), Manage::Utility::GetStringFormat(stringID, args...));
    }
    // The same with a format of the caller's; the entry's string id stays.
    template <class... Args>
    static void Set(UnitStringUI* view, int index, std::string_view format, const Args&... args) {
        UnitS::String* entry = view ? view->At(index) : nullptr;
        if (!entry) return;
        UIUtil::SetText(entry->txtStrings.get(), Text::Format(format, args...));
    }

    const std::vector<UnitS::String>& strings() const { return mStrings; }

    std::vector<UnitS::String> mStrings;
    int mCreateCount = 0;

private:
    UnitS::String* At(int index);
};

}  // namespace Unit
