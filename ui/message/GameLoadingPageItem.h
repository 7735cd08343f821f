#pragma once

#include "engine/object/Ref.h"
#include "ui/scroll/UnitLoopScrollItem.h"

namespace Engine {
class Image;
}

// A tutorial picture of the match's loading page; it shows what its asset holds and fills nothing.
class GameLoadingPageItem : public Unit::UnitLoopScrollItem {
public:
    GameLoadingPageItem() = default;
    GameLoadingPageItem(const GameLoadingPageItem& other) : Unit::UnitLoopScrollItem(other), imgTutorial(other.imgTutorial) {}

    void Apply(int) override {}

    Engine::Ref<Engine::Image> imgTutorial;
};
