/*
 * Keeps one white texture for each text, size, weight and alignment asked for, made on first use
 * and dropped after a while unused. One SDL_ttf font serves all sizes, so Get and Measure both go
 * through Style before they use it. Quantize narrows sizes to fewer values so that textures are
 * reused, and EndFrame, meant to be called once a frame, drives the ageing.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 180;
constexpr int kMinPoints = 4;
constexpr int kMaxPoints = 480;
}  // namespace

std::unique_ptr<TextCache> TextCache::Open(SDL_Renderer* renderer, const std::string& fontPath, std::string* error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (error) *error = std::string("text: SDL_ttf did not start (") + TTF_GetError() + "); install libsdl2-ttf-2.0-0";
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 100);
    if (!font) {
        if (error) *error = "text: cannot open the font " + fontPath + "; install fonts-dejavu-core";
        return nullptr;
    }
    return std::unique_ptr<TextCache>(new TextCache(renderer, font));
}

TextCache::TextCache(SDL_Renderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {
    fontPoints_ = 100;
    lineHeightPerPoint_ = float(TTF_FontLineSkip(font_)) / 100.0f;
}

// Must run while the SDL renderer still exists, since the textures belong to it.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    TTF_CloseFont(font_);
}

// The negated test also catches NaN. Sizes 97 and 100 both round to the 117th power of 1.04 and
// give 98 points.
int TextCache::Quantize(float points) {
    if (!(points > 0.0f)) return kMinPoints;
    if (points < 24.0f) return std::clamp(int(std::lround(points)), kMinPoints, kMaxPoints);
    // Steps of about 4% above 24 points, so a tweened scale reuses a handful of textures.
    const float step = std::log(1.04f);
    const float snapped = std::exp(std::round(std::log(points) / step) * step);
    return std::clamp(int(std::lround(snapped)), kMinPoints, kMaxPoints);
}

// fontPoints_ and fontBold_ mirror the font's state, so a change of size or style has to come
// through here. A new size costs SDL_ttf its cached glyphs, which the tests spare when nothing
// differs.
void TextCache::Style(int points, bool bold) {
    if (points != fontPoints_) {
        TTF_SetFontSize(font_, points);
        fontPoints_ = points;
    }
    if (bold != fontBold_) {
        TTF_SetFontStyle(font_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        fontBold_ = bold;
    }
}

// Returns nullptr for empty text and when rendering fails; a failure is not stored, so the next
// call tries again. Don't keep the pointer past EndFrame, which may erase the entry.
const TextCache::Entry* TextCache::Get(const std::string& text, int points, bool bold, int align) {
    if (text.empty()) return nullptr;
    points = std::clamp(points, kMinPoints, kMaxPoints);
    // "Go" at 24 points, bold, align 1, gets the key Go, the separator, then 24b1.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(points);
    key += bold ? 'b' : 'r';
    key += char('0' + align);
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    Style(points, bold);
    SDL_Surface* surface = nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(font_, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                                  : align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
        // A wrap width of 0 breaks at newlines alone.
        surface = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), white, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font_, text.c_str(), white);
    }
    if (!surface) return nullptr;
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(std::move(key), entry).first->second;
}

glm::vec2 TextCache::Measure(const std::string& text, int points, bool bold) {
    Style(std::clamp(points, kMinPoints, kMaxPoints), bold);
    int widest = 0, lines = 0;
    size_t start = 0;
    // The <= counts the empty line after a final newline: "a" and a newline make two lines, and
    // empty text is one line of no width.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font_, line.c_str(), &w, &h);
        widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {float(widest), float(lines * TTF_FontLineSkip(font_))};
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a sweep every 60 frames, a texture goes 181 to 240 frames after its last use.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
