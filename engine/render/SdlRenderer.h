#pragma once
// The Renderer on SDL: a window with SDL's renderer (accelerated, else software), or headless a
// 32-bit surface with SDL's software renderer, which needs no display. Frames draw into an
// off-screen target so that the last one can be saved as PNG at any time.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Painter;
class TextCache;
class FrameDrawer;

class SdlRenderer : public Renderer {
public:
    /// nullptr with a one-line reason in `error`.
    static std::unique_ptr<SdlRenderer> Open(const RendererDef& def, std::string* error);
    ~SdlRenderer() override;

    void Draw(World& world) override;
    bool SavePNG(const std::string& path, std::string* error) override;
    bool PollEvents() override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    /// The headless surface (nullptr in a window); pixels of the last frame.
    SDL_Surface* surface() const { return surface_; }
    /// Triangles sent by the last frame.
    size_t lastTriangleCount() const;

private:
    SdlRenderer() = default;
    bool MakeTarget(std::string* error);
    void Resized(int width, int height);

    bool window_ = false;
    bool videoStarted_ = false;
    int width_ = 0, height_ = 0;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* target_ = nullptr;    // window: frames draw here, then go to the screen
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<FrameDrawer> drawer_;
};

}  // namespace engine
