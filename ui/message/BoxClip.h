#pragma once

namespace Engine {
class GameObject;
}

// The opening clip of a box: played from its start, or stopped in its end pose. Nothing for a
// box without one.
namespace BoxClip {

void Play(Engine::GameObject* box);
void StopAtEnd(Engine::GameObject* box);

}  // namespace BoxClip
