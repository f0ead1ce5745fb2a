#include "engine/host/screen.h"

#include <fmt/format.h>
#include <malloc.h>

#include "engine/host/sdl_subsystem.h"
#include "engine/host/stand_in_frame.h"
#include "engine/scene/application.h"
#include "engine/ui/ui_painter.h"

namespace wd {
namespace {

constexpr int GpuSamples = 4;
// s of a frame that may go to preparing what later scenes draw; the first scene shows meanwhile. Each step takes at
// least one program, which a software rasteriser takes some 50 ms to compile.
constexpr float PreparationPerFrame = 0.008f;

void ChooseVideoDriver(Screen::Kind kind) {
  if (kind == Screen::Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (std::string_view(SDL_GetPlatform()) == "Linux") {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
}

/// A software rasteriser frees its bins after every frame. Handing them back to the system costs a tenth of the frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

struct Screen::Surface {
  SdlSubsystem Video{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(SDL_GLContext)> Context{nullptr, SDL_GL_DeleteContext};

  bool Open(IVec2 size, int samples) {
    Context.reset();
    Window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Window.reset(
        SDL_CreateWindow("Wreckdive", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (Window) Context.reset(SDL_GL_CreateContext(Window.get()));
    return Context != nullptr;
  }
};

Screen::Screen(Kind kind, IVec2 size) {
  ChooseVideoDriver(kind);
  _surface = std::make_unique<Surface>();
  if (!_surface->Video.IsRunning()) throw std::runtime_error(fmt::format("No display to draw on ({})", SDL_GetError()));

  // Only a context can tell whether there is a GPU to pay for multisampling.
  bool isOpen = _surface->Open(size, 0);
  if (isOpen && !Renderer::IsSoftware()) isOpen = _surface->Open(size, GpuSamples) || _surface->Open(size, 0);
  if (!isOpen) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));

  if (Renderer::IsSoftware()) KeepFreedMemory();
  if (kind == Kind::Window) {
    SDL_ShowWindow(_surface->Window.get());
    SDL_GL_SetSwapInterval(1);
  }
  _renderer = std::make_unique<Renderer>();
}

Screen::~Screen() = default;

IVec2 Screen::PixelSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_surface->Window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Screen::PixelDensity() const {
  IVec2 size;
  SDL_GetWindowSize(_surface->Window.get(), &size.x, &size.y);
  return Vec2{PixelSize()} / Vec2{glm::max(size, 1)};
}

DrawCounts Screen::Draw() {
  if (_isPrepared) return _renderer->Draw(Overlay(false));
  if (++_framesDrawn == 1) return _renderer->Draw(Overlay(true), false);
  // The second frame compiles what the scene draws; the later ones ready the rest.
  if (_framesDrawn > 2) _isPrepared = _renderer->Prepare(PreparationPerFrame);
  return _renderer->Draw(Overlay(false));
}
void Screen::Present() { SDL_GL_SwapWindow(_surface->Window.get()); }
Texture Screen::Capture() { return _renderer->Capture(Overlay(false)); }

const SpriteList& Screen::Overlay(bool overStandIn) {
  _overlay.Clear();
  if (!overStandIn) {
    PaintUi(_overlay);
    return _overlay;
  }
  PaintStandInBackdrop(_overlay, Vec2{Application::Get().ScreenSize});
  _standInUi.Clear();
  PaintUi(_standInUi);
  AddTextAndPanels(_overlay, _standInUi);
  _overlay.DrawPlainFromAtlas();
  return _overlay;
}

}  // namespace wd
