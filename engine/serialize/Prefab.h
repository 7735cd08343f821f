#pragma once

#include "engine/asset/PrefabAsset.h"
#include "engine/serialize/SerializeContext.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;

// Object templates as JSON documents (docs/prefab-format.md). Instantiate makes the objects
// and components that a document describes; Serialize gives the document of a live hierarchy,
// from which Instantiate makes the same objects again.
//
// The whole tree exists, with every field and reference set, before any Awake runs; then the
// root is switched on and Awake and OnEnable run in hierarchy order, as for a copy.
class Prefab {
public:
    struct Options {
        // How "asset:" references and nested "prefab" names are found; empty: the default.
        AssetResolver assets;
        // The root is named "<name>(Clone)", as copies of templates are; scenes keep the name.
        bool cloneName = true;
        // Names the document in messages; empty: its root's name.
        std::string source;
    };

    // The new root under `parent` (or at the top of the scene being built, else the active
    // scene); null, after logging, when the document is not an object. Bad parts inside it
    // are logged with their place and skipped, and the rest loads.
    static GameObject* Instantiate(const Json& document, Transform* parent = nullptr);
    static GameObject* Instantiate(const PrefabAsset& prefab, Transform* parent = nullptr);
    static GameObject* Instantiate(const Json& document, Transform* parent, const Options& options);

    // The document of `root` and everything below it: every registered field of every
    // registered component, references as paths inside the tree. Unregistered components
    // and references that leave the tree are left out with a warning.
    static Json Serialize(const GameObject& root);
};

}  // namespace Engine
