/*
 * Sets up SDL for a window or an off-screen surface, draws worlds through it, saves frames and
 * hands window events to Input. Open builds the parts in order of dependence: window or surface,
 * SDL renderer, target texture, text cache, painter, drawer; the destructor takes them down in a
 * matching order. Draw begins the painter, lets the drawer go through the world, then presents or
 * flushes. PollEvents may change the size, which Resized carries to the target and to Input.
 */
#include "engine/render/SdlRenderer.h"

#include <cctype>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/input/Input.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Painter.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// SDL names keys like "Space" or "Left"; Input gets "space" and "left". The cast matters because
// tolower is undefined for negative chars, which the UTF-8 bytes of a non-ASCII key name can be.
std::string LowerKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererDef& def, std::string* error) {
    return SdlRenderer::Open(def, error);
}

// A failure at any step returns nullptr, and the destructor of the half-built object releases what
// was made so far, which is why each handle is stored in `made` as soon as it exists.
std::unique_ptr<SdlRenderer> SdlRenderer::Open(const RendererDef& def, std::string* error) {
    std::unique_ptr<SdlRenderer> made(new SdlRenderer());
    made->window_ = def.window;
    made->width_ = std::max(1, def.width);
    made->height_ = std::max(1, def.height);
    if (def.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            if (error)
                *error = std::string("window: no display (") + SDL_GetError() +
                         "); run headless, or start an X server or set DISPLAY";
            return nullptr;
        }
        made->videoStarted_ = true;
        made->sdlWindow_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            made->width_, made->height_, SDL_WINDOW_RESIZABLE);
        if (!made->sdlWindow_) {
            if (error) *error = std::string("window: cannot open a window (") + SDL_GetError() + ")";
            return nullptr;
        }
        made->renderer_ = SDL_CreateRenderer(made->sdlWindow_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!made->renderer_)
            made->renderer_ = SDL_CreateRenderer(made->sdlWindow_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!made->renderer_) {
            if (error) *error = std::string("window: no SDL renderer (") + SDL_GetError() + "); install libsdl2-2.0-0";
            return nullptr;
        }
        // The output can differ from the size asked for, and the target, the painter and Input all
        // work in output pixels.
        SDL_GetRendererOutputSize(made->renderer_, &made->width_, &made->height_);
    } else {
        made->surface_ = SDL_CreateRGBSurfaceWithFormat(0, made->width_, made->height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!made->surface_) {
            if (error) *error = std::string("headless: cannot make a drawing surface (") + SDL_GetError() + ")";
            return nullptr;
        }
        made->renderer_ = SDL_CreateSoftwareRenderer(made->surface_);
        if (!made->renderer_) {
            if (error) *error = std::string("headless: no software renderer (") + SDL_GetError() + "); install libsdl2-2.0-0";
            return nullptr;
        }
    }
    if (!made->MakeTarget(error)) return nullptr;
    made->text_ = TextCache::Open(made->renderer_, def.fontPath, error);
    if (!made->text_) return nullptr;
    made->painter_ = std::make_unique<Painter>(made->renderer_);
    made->drawer_ = std::make_unique<FrameDrawer>(*made->painter_, *made->text_);
    // The callback keeps a plain pointer to this renderer's cache, so it must be withdrawn before
    // the cache goes; the destructor does that first. Size 2, for example, is measured at
    // Quantize's minimum of 4 points and the result halved.
    TextCache* text = made->text_.get();
    Text::SetMeasure([text](const std::string& value, float fontSize, bool bold) {
        // Canvas units are points at scale 1: measure at the size and scale back the rounding.
        const int points = TextCache::Quantize(fontSize);
        return text->Measure(value, points, bold) * (fontSize / float(points));
    });
    Input::SetScreenSize({made->width_, made->height_});
    return made;
}

// Textures must go while their SDL renderer lives, so the text cache and the target come before
// it, and the software renderer goes before the surface it draws into. The null tests let a partly
// opened object through.
SdlRenderer::~SdlRenderer() {
    if (text_) Text::SetMeasure(nullptr);
    drawer_.reset();
    painter_.reset();
    text_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (sdlWindow_) SDL_DestroyWindow(sdlWindow_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Makes the texture anew at the current size. A null target_ is a valid state that Draw and
// SavePNG test for; headless frames need none, since surface_ is already off-screen.
bool SdlRenderer::MakeTarget(std::string* error) {
    if (!window_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) {
        // Without render targets frames draw straight to the window; screenshots then read it back.
        return true;
    }
    (void)error;
    return true;
}

// A size of zero, or the size already in use, changes nothing. Otherwise the target is remade,
// because Draw copies it over the whole window and one of the old size would be stretched.
void SdlRenderer::Resized(int width, int height) {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    MakeTarget(nullptr);
    Input::SetScreenSize({width_, height_});
}

size_t SdlRenderer::lastTriangleCount() const { return painter_->triangleCount(); }

void SdlRenderer::Draw(World& world) {
    if (Input::screenSize() != glm::ivec2(width_, height_)) Input::SetScreenSize({width_, height_});
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    painter_->Begin(width_, height_);
    drawer_->Draw(world);
    if (window_) {
        if (target_) {
            // Presenting needs the window as render target, and the clip is lifted so that the
            // copy covers all of it.
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
        }
        SDL_RenderPresent(renderer_);
    } else {
        // SDL batches draw calls; the flush puts their pixels into surface_.
        SDL_RenderFlush(renderer_);
    }
}

bool SdlRenderer::SavePNG(const std::string& path, std::string* error) {
    int result = 0;
    if (surface_) {
        SDL_RenderFlush(renderer_);
        result = IMG_SavePNG(surface_, path.c_str());
    } else {
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!copy) {
            if (error) *error = std::string("screenshot: no memory for a copy (") + SDL_GetError() + ")";
            return false;
        }
        // Reads back from the texture that holds the last frame, or from the window if there is no
        // target, then makes the window the target again.
        if (target_) SDL_SetRenderTarget(renderer_, target_);
        result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch);
        if (target_) SDL_SetRenderTarget(renderer_, nullptr);
        if (result == 0) result = IMG_SavePNG(copy, path.c_str());
        SDL_FreeSurface(copy);
    }
    if (result != 0) {
        if (error) *error = "screenshot: cannot write " + path + " (" + IMG_GetError() + ")";
        return false;
    }
    return true;
}

bool SdlRenderer::PollEvents() {
    if (!window_) return true;
    bool open = true;
    SDL_Event event;
    // SDL counts y down from the top, Input up from the bottom: at height 960, y 0 becomes 959 and
    // y 959 becomes 0.
    const auto bottomUp = [this](int x, int y) { return glm::vec2(float(x), float(height_ - 1 - y)); };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(renderer_, &w, &h);
                    Resized(w, h);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerDown(bottomUp(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(bottomUp(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: Input::QueuePointerMove(bottomUp(event.motion.x, event.motion.y)); break;
            case SDL_KEYDOWN:
                // A held key sends repeats; they are dropped so that one press is queued once.
                if (!event.key.repeat) Input::QueueKeyDown(LowerKeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP: Input::QueueKeyUp(LowerKeyName(event.key.keysym.sym)); break;
            default: break;
        }
    }
    return open;
}

}  // namespace engine
