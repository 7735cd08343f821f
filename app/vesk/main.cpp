#include "engine/log/Debug.h"

int main() {
    Engine::Debug::Log("vesk: engine layer not yet wired");
    return 0;
}
