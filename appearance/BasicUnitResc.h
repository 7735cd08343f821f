#pragma once

#include "appearance/ResourceCaching.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A queue of default resources to cache, walked once from start to end a few loads per call,
// so a loading screen can spread it over steps. Owned by the match's resource registration.
class ResourceCaching::BasicUnitResc {
public:
    class ISource {
    public:
        virtual ~ISource() = default;
        // True when the cache gave an object.
        virtual bool Load() = 0;
    };

    // Where one resource lies and its cache key; an empty key is the file name.
    struct Info {
        Info(std::string path, std::string file, std::string key);
        std::string path;
        std::string file;
        std::string key;
    };

    class Queued;
    class Model;
    class Texture;
    class Material;
    class Animation;

    BasicUnitResc() { _list.reserve(64); }

    int count() const { return static_cast<int>(_list.size()); }
    void Add(std::unique_ptr<ISource> source);
    // Nothing is queued for an empty file.
    void AddModel(std::string_view path, std::string_view file, std::string_view key);
    void AddTexture(std::string_view path, std::string_view file, std::string_view key);
    void AddMaterial(std::string_view path, std::string_view file, std::string_view key);
    void AddAnimation(std::string_view path, std::string_view file, std::string_view key);

    // Loads up to loadCount more sources; a failed one is logged by its cache and passed over.
    void Load(int loadCount);
    void Clear();

    void AddDefaultModelObject();
    void AddDefaultModelAnimation();
    void AddBattingAnimation();
    void AddPitchingAnimation();
    void AddDirectingAnimation();
    void AddMeshShadowObject();
    void AddPowerEffectObject();
    void AddSpecialAnimation(int cardTID);
    void AddSpecialAnimation(const Match::TeamInfo* team);

    // The keys of the queued resources, in queue order (empty for a source of another kind).
    std::vector<std::string> keys() const;

private:
    std::vector<std::unique_ptr<ISource>> _list;
    int _loadIndex = 0;
};

// One queued resource; the four kinds differ in their cache table.
class ResourceCaching::BasicUnitResc::Queued : public ISource {
public:
    explicit Queued(Info info) : info(std::move(info)) {}
    const Info info;
};

class ResourceCaching::BasicUnitResc::Model : public Queued {
public:
    using Queued::Queued;
    bool Load() override;
};

class ResourceCaching::BasicUnitResc::Texture : public Queued {
public:
    using Queued::Queued;
    bool Load() override;
};

class ResourceCaching::BasicUnitResc::Material : public Queued {
public:
    using Queued::Queued;
    bool Load() override;
};

// An animator controller.
class ResourceCaching::BasicUnitResc::Animation : public Queued {
public:
    using Queued::Queued;
    bool Load() override;
};
