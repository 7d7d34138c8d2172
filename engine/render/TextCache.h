#pragma once
// The font and the textures of text already drawn. Text is rendered white once per (text,
// point size, style, line alignment) and tinted when drawn, so colour fades cost nothing;
// textures unused for a few seconds of frames are dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;    ///< pixels
        int height = 0;   ///< pixels
        uint64_t lastUsed = 0;
    };

    /// nullptr with a one-line reason when the font cannot be opened.
    static std::unique_ptr<TextCache> Open(SDL_Renderer* renderer, const std::string& fontPath, std::string* error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// White text texture, or nullptr for empty text. `align`: 0 left, 1 centre, 2 right (lines).
    const Entry* Get(const std::string& text, int points, bool bold, int align);
    /// Size in pixels of text at a point size.
    glm::vec2 Measure(const std::string& text, int points, bool bold);
    /// The point size whose line height is `pixels`.
    float PointsForLineHeight(float pixels) const { return pixels / lineHeightPerPoint_; }
    /// Rounds a point size to the sizes textures are made at (finer for small text).
    static int Quantize(float points);
    /// Marks a frame done; drops textures unused for a while.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    TextCache(SDL_Renderer* renderer, TTF_Font* font);
    void Style(int points, bool bold);
    SDL_Renderer* renderer_;
    TTF_Font* font_;
    int fontPoints_ = 0;
    bool fontBold_ = false;
    float lineHeightPerPoint_ = 1.17f;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
