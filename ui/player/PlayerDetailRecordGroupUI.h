#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <vector>

class RecordItemUI;
struct PlayerBaseRecordData;

namespace Engine {
class Text;
}
namespace Vesk::UI {
class UISpriteAtlas;
}

// A card's record panel on the info page: three tabs over thirteen lines of the batter's or
// the pitcher's record kinds. Only the base record has values; the season and versus tabs show
// zeros.
class PlayerDetailRecordGroupUI : public UIBase {
public:
    enum class Type { Season = 0, Versus = 1, Record = 2, Max = 3 };
    static constexpr int lineCount = 13;

    void Init() override;
    void Apply(const PlayerBaseRecordData* record, bool pitcher);
    void OnClickSeason() { Select(Type::Season); }
    void OnClickVersus() { Select(Type::Versus); }
    void OnClickRecord() { Select(Type::Record); }

    std::vector<Engine::Ref<Vesk::UI::UISpriteAtlas>> img_Tab;
    std::vector<Engine::Ref<Engine::Text>> label_Tab;
    std::vector<Engine::Ref<RecordItemUI>> recordItemUIs;
    Type type = Type::Season;
    const PlayerBaseRecordData* recordData = nullptr;  // the table's row, not kept past the screen
    bool isPitcher = false;

private:
    void Select(Type selected);
    void Refresh();
};
