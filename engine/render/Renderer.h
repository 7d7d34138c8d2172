#pragma once
// Draws a world: world-space shapes and text through the camera stack, then screen-space
// canvases by sorting order. Into a window (SDL's accelerated or software renderer) or, headless,
// into a software surface that can be saved as PNG. Only this folder touches SDL's video.

#include <memory>
#include <string>

namespace engine {

class World;

struct RendererDef {
    int width = 540;            ///< pixels
    int height = 960;           ///< pixels
    bool window = false;        ///< false: an off-screen software surface, no display needed
    std::string title = "Game";  ///< window title (the game gives its own)
    std::string fontPath = MERGEGUARD_FONT_PATH;
};

class Renderer {
public:
    /// nullptr with a one-line reason in `error` (missing font, no display...).
    static std::unique_ptr<Renderer> Create(const RendererDef& def, std::string* error);
    virtual ~Renderer() = default;
    /// Draws one frame of the world.
    virtual void Draw(World& world) = 0;
    /// Writes the last drawn frame as PNG; false with a reason on failure.
    virtual bool SavePNG(const std::string& path, std::string* error) = 0;
    /// Window only: feeds pointer and key events to Input; false once the window was closed.
    virtual bool PollEvents() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace engine
