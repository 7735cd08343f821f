#pragma once

#include "appearance/RenderTextureBuilder.h"
#include "appearance/ResourceCaching.h"
#include "engine/object/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Font;
}

// Renders the back names and numbers of a team or a card into textures a few at a time, with
// one builder object set up from its template, and caches each under "<text>+<font>".
class ResourceCaching::PartsRTTxResc {
public:
    // The texts to render, the font to render them with and the font's name in the cache keys.
    class ISources {
    public:
        virtual ~ISources() = default;
        virtual std::shared_ptr<Engine::Font> font() const = 0;
        virtual const std::vector<std::string>* list() const = 0;
        virtual int count() const = 0;
        // What is drawn for a listed text.
        virtual std::string Convert(std::string_view text) const = 0;
        virtual const std::string& fontName() const = 0;
    };
    class Source;

    PartsRTTxResc() = default;
    PartsRTTxResc(const PartsRTTxResc&) = delete;
    PartsRTTxResc& operator=(const PartsRTTxResc&) = delete;
    ~PartsRTTxResc() { Remove(); }

    // The builder template into the model table, and one copy of it to render with.
    bool Setup(std::string_view folder, std::string_view file);
    // Up to buildCount more texts of the source; a text already cached uses up one as well.
    bool Build(const ISources* source, int buildCount);
    // Drops the builder and its template; the rendered textures stay cached.
    void Remove();

    static std::string TextureKey(std::string_view text, std::string_view fontName);

private:
    Engine::Ref<Vesk::RenderTextureBuilder> _objBuilder;
    std::string _keyBuilder;
    const ISources* _buildSrc = nullptr;
    int _buildIndex = 0;
};

class ResourceCaching::PartsRTTxResc::Source : public ISources {
public:
    std::shared_ptr<Engine::Font> font() const override { return font_; }
    const std::vector<std::string>* list() const override { return list_ ? &*list_ : nullptr; }
    int count() const override { return list_ ? static_cast<int>(list_->size()) : 0; }
    const std::string& fontName() const override { return fontName_; }

    std::shared_ptr<Engine::Font> font_;
    std::optional<std::vector<std::string>> list_;
    std::string fontName_;

protected:
    void UseFont(const std::string& reference, size_t capacity);
};

// Uniform back names, drawn spread out by their length.
class PartsRTTxNameSRCs : public ResourceCaching::PartsRTTxResc::Source {
public:
    PartsRTTxNameSRCs(int cardTID, int teamPartsTID);
    explicit PartsRTTxNameSRCs(const Match::TeamInfo* team);
    std::string Convert(std::string_view text) const override;
};

// Uniform numbers for the back or the front, drawn as they are.
class PartsRTTxNumberSRCs : public ResourceCaching::PartsRTTxResc::Source {
public:
    PartsRTTxNumberSRCs(int cardTID, int teamPartsTID, bool back);
    PartsRTTxNumberSRCs(const Match::TeamInfo* team, bool back);
    std::string Convert(std::string_view text) const override { return std::string(text); }
};
