#pragma once

// The object of an engine scene that registers itself with AppScene.Push when the scene starts;
// the back key is offered to it before the scene stack moves.
class IScene {
public:
    virtual ~IScene() = default;

    // True when the scene handled the back key itself.
    virtual bool OnBack() = 0;
    // Moves to a sub-scene and tab inside the scene.
    virtual bool OnMove(int subScene, int subTab) = 0;
};
