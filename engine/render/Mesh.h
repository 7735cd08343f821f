#pragma once

#include <string>

namespace Engine {

// The geometry a renderer draws. Nothing draws headless, so a mesh is only its name; renderers
// share one through a shared pointer, as copies of a model share their template's mesh.
struct Mesh {
    std::string name;
};

}  // namespace Engine
