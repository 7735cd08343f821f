#include "ui/toolkit/ColorRegister.h"

#include <utility>

std::vector<ColorRegister::Entry>& ColorRegister::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ColorRegister::SetColors(std::vector<Entry> entries) { Entries() = std::move(entries); }

void ColorRegister::Clear() { Entries().clear(); }

int ColorRegister::colorSize() { return static_cast<int>(Entries().size()); }

const ColorRegister::Entry* ColorRegister::GetColorByIndex(int index) {
    if (index < 0 || index >= colorSize()) return nullptr;
    return &Entries()[static_cast<size_t>(index)];
}

Engine::Color ColorRegister::GetColor(int id) {
    for (const Entry& e : Entries()) {
        if (e.ID == id) return Engine::Color(e.color_r, e.color_g, e.color_b, e.color_a);
    }
    return Engine::Color::white;
}
