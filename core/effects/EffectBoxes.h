#pragma once

// Binds the queued enchant and making effects to their boxes: each effect opens its box with what it
// carries and a finish that ends it only while the queue still holds it.
class EffectBoxes {
public:
    EffectBoxes() = delete;
    static void Bind();
};
