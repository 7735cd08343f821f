#pragma once

#include "engine/math/Color.h"

#include <vector>

// The UI colour theme by id, filled once from the content-colour table at start-up.
class ColorRegister {
public:
    struct Entry {
        int ID = 0;
        float color_r = 1.0f;
        float color_g = 1.0f;
        float color_b = 1.0f;
        float color_a = 1.0f;
    };

    static void SetColors(std::vector<Entry> entries);
    static void Clear();

    static int colorSize();
    static const Entry* GetColorByIndex(int index);   // null beyond the end
    static Engine::Color GetColor(int id);           // white for an unknown id

private:
    static std::vector<Entry>& Entries();
};
