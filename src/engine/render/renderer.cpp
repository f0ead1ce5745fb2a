#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <chrono>
#include <deque>
#include <functional>

#include "engine/core/time.h"
#include "engine/render/effect_sprites.h"
#include "engine/render/gl/backdrop_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/sky_sprites.h"
#include "engine/render/text/world_label.h"
#include "engine/scene/application.h"

namespace wd {
namespace {

struct Target {
  GLuint Framebuffer = 0;
  IVec2 Size;

  /// `isCovered`: whether what follows draws every pixel, as the sky does, which spares clearing their colours.
  void Begin(bool isCovered) const {
    Resume();
    glClear(isCovered ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  /// Draws on where an earlier Begin left off.
  void Resume() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
  }
};

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

void AttachStorage(const Gl::Renderbuffer& storage, GLenum attachment, GLenum format, IVec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

/// Pictures of each kind that the driver tells apart: each side a power of two or not, as the clouds' 256 by 288,
/// and repeating or not.
std::array<TexturePtr, 8> StandInPictures() {
  std::array<TexturePtr, 8> pictures;
  for (int i = 0; i < 8; ++i) {
    pictures[i] = Texture::Paint({2 + i % 2, 2 + i / 2 % 2}, [](Vec2) { return Colors::White; });
    pictures[i]->Repeats = i < 4;
  }
  return pictures;
}

Texture ReadPixels(IVec2 size) {
  Texture picture{size, std::vector<glm::u8vec4>(std::size_t(size.x) * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  for (glm::u8vec4& pixel : picture.Pixels) pixel.a = 255;
  return picture;
}

/// Texels along a side of the sun's shadow map. A software rasteriser pays for each one it draws; at 768 the edges of
/// shadows look as they do at 1,024, at 6 cm a texel.
constexpr int SoftwareShadowTexels = 768, GpuShadowTexels = 2048;

}  // namespace

class Renderer::Passes {
 public:
  Passes() : _isSoftware(IsSoftware()), _shadows(_isSoftware ? SoftwareShadowTexels : GpuShadowTexels) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPolygonOffset(1.5f, 4);
    glClearColor(0.05f, 0.08f, 0.16f, 1);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
    PlanPreparation();
  }

  bool Prepare(float seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    do {
      if (_unprepared.empty()) return true;
      _unprepared.front()();
      _unprepared.pop_front();
    } while (Seconds{Clock::now() - start}.count() < seconds);
    return _unprepared.empty();
  }

  DrawCounts Draw(const Target& target, const SpriteList& overlay, bool withScene) {
    Gl::Drawn = {};
    SetBlending(false);
    if (const Camera* camera = Camera::Main(); camera && withScene) {
      DrawScene(target, View(*camera));
    } else {
      target.Begin(false);
    }
    DrawOverlay(overlay, float(target.Size.y));
    _textures.DropDead();
    return Gl::Drawn;
  }

 private:
  using Seconds = std::chrono::duration<float>;

  static void SetBlending(bool blends) {
    Switch(GL_BLEND, blends);
    glDepthMask(!blends);
  }

  /// Each step sets the state that a pass draws in, as the pass does. What the splash and a level need comes first.
  void PlanPreparation() {
    _unprepared.emplace_back([this] {
      glEnable(GL_DEPTH_TEST);
      glEnable(GL_CULL_FACE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      _shadows.BeginStill();
      _meshes.PrepareShadows();
      _shadows.Begin({Vec3{-0.5f}, Vec3{0.5f}});  // copied into a part of the map and drawn within it, as in play
      _meshes.PrepareShadows();
      glDisable(GL_POLYGON_OFFSET_FILL);
      _shadows.End();
    });
    for (const MeshVariant& variant : MeshVariant::All()) {
      _unprepared.emplace_back([this, variant] {
        InWindow(true, true, variant.Blending != Blend::Opaque);
        _meshes.Prepare(variant, _textures);
      });
    }
    _unprepared.emplace_back([this] {
      InWindow(true, false, false);
      _backdrop.PrepareSea(_textures);
    });
    _unprepared.emplace_back([this] {
      InWindow(false, false, false);
      glDepthMask(false);
      _backdrop.PrepareSky();
    });
    std::vector<SpriteList::Run> kinds{{}, {.IsPlain = true}}, panels{{.IsPanel = true}};
    for (const TexturePtr& picture : _standIns) {
      kinds.push_back({.Picture = picture});
      panels.push_back({.Picture = picture, .IsRounded = true});
    }
    for (const bool isInWorld : {true, false}) {
      for (const SpriteList::Run& kind : kinds) PlanSprites(isInWorld, kind);
    }
    for (const SpriteList::Run& kind : panels) PlanSprites(false, kind);  // only the overlay has rounded panels
    _unprepared.emplace_back([this] { _sprites.DrawGlyphsAndPanelsApart(); });
  }

  void PlanSprites(bool isInWorld, const SpriteList::Run& kind) {
    _unprepared.emplace_back([this, isInWorld, kind] {
      InWindow(isInWorld, false, true);
      _sprites.Prepare(kind, _textures);
    });
  }

  static void InWindow(bool isDepthTested, bool isCulled, bool blends) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Switch(GL_DEPTH_TEST, isDepthTested);
    Switch(GL_CULL_FACE, isCulled);
    SetBlending(blends);
  }

  /// A software rasteriser is handed the cleared window first, to clear it while the main thread gathers the frame. A
  /// GPU that draws in tiles would have to store those tiles and load them again after the shadow pass, so it clears
  /// the window where its pass begins.
  void DrawScene(const Target& target, const View& view) {
    if (_isSoftware) {
      target.Begin(true);
      Gl::HandOver();
    }
    const Environment* environment = Environment::Newest();
    const Atmosphere atmosphere = environment ? Atmosphere{*environment} : Atmosphere{};
    _meshes.Gather(view);
    _shadows.Follow(view, atmosphere, _meshes.StillRevision());
    const FrameUniforms frame(view, atmosphere, _shadows.SunViewProjection(), _shadows.TexelSize());
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawShadows(frame, _meshes.ShadowReceivers(view, frame.SunViewProjection).Overlap(_shadows.Seen(view)));
    _isSoftware ? target.Resume() : target.Begin(true);
    DrawSky(view, frame, target.Size);
    _meshes.DrawSolid(view, frame, _textures);
    DrawBackdrop(view, frame, atmosphere, target.Size);
    Gl::HandOver();
    glEnable(GL_CULL_FACE);
    _meshes.DrawTransparent(view, frame, _textures);
    DrawEffects(view, float(target.Size.y));
  }

  /// Only for the texels that `receivers`, in the sun's clip space, may read; none when nothing in view reads them. The
  /// still casters are drawn only into the wider map, when that is out of date.
  void DrawShadows(const FrameUniforms& frame, const Bounds& receivers) {
    if (receivers.IsEmpty()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    if (_shadows.IsStillOutOfDate()) {
      const Mat4 still = _shadows.BeginStill();
      _meshes.DrawShadows(still, Frustum(still), MeshPass::Casters::Still);
      _shadows.EndStill();
    }
    const Mat4 crop = _shadows.Begin(receivers);
    _meshes.DrawShadows(frame.SunViewProjection, Frustum(crop * frame.SunViewProjection), MeshPass::Casters::Moving);
    glDisable(GL_POLYGON_OFFSET_FILL);
    _shadows.End();
    Gl::Drawn.Triangles = 0;
  }

  /// Under all else, with no depth to test or write: everything drawn later covers it, the sea its lowest ring too.
  void DrawSky(const View& view, const FrameUniforms& frame, IVec2 screen) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(false);
    _backdrop.DrawSky(WaterSurface::Newest() ? BackdropPass::SkyArea(view.ViewProjection, screen, view.Eye, frame.Fog.z)
                                             : std::pair{IVec2{0}, screen});
    glDepthMask(true);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }

  /// The sea only where the solids, drawn by now, do not surely hide it.
  void DrawBackdrop(const View& view, const FrameUniforms& frame, const Atmosphere& atmosphere, IVec2 screen) {
    glDisable(GL_CULL_FACE);
    if (WaterSurface::Newest()) {
      _cover.Begin(view.ViewProjection, screen, view.Eye, frame.Fog.z);
      _meshes.AddCover(_cover);
      _backdrop.DrawSea(_textures, _cover, view.Eye, frame.Fog.z);
    }
    SetBlending(true);
    _scratch.Clear();
    AddSkySprites(_scratch, atmosphere, Time::SinceSceneLoad());
    _sprites.Draw(_scratch, frame.SkyProjection, float(screen.y), _textures);
  }

  void DrawEffects(const View& view, float pixelsHigh) {
    glDisable(GL_CULL_FACE);
    _scratch.Clear();
    for (const WorldLabel* label : WorldLabel::AllActive()) label->AddSprites(_scratch, view);
    AddEffectSprites(_scratch, view);
    _sprites.Draw(_scratch, view.ViewProjection, pixelsHigh, _textures);
  }

  void DrawOverlay(const SpriteList& overlay, float pixelsHigh) {
    const Vec2 screen{Application::Get().ScreenSize};
    glDisable(GL_DEPTH_TEST);
    SetBlending(true);
    _sprites.Draw(overlay, glm::ortho(0.0f, screen.x, 0.0f, screen.y), pixelsHigh, _textures);
  }

  Gl::Buffer _uniforms;
  TextureCache _textures;
  bool _isSoftware;
  ShadowMap _shadows;
  MeshPass _meshes;
  BackdropPass _backdrop;
  SeaCover _cover;
  SpritePass _sprites;
  SpriteList _scratch;
  std::array<TexturePtr, 8> _standIns = StandInPictures();
  std::deque<std::function<void()>> _unprepared;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

bool Renderer::IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

int Renderer::GlObjectCount() { return Gl::LiveHandles; }
int Renderer::ProgramCount() { return Gl::ProgramsBuilt; }

DrawCounts Renderer::Draw(const SpriteList& overlay, bool withScene) {
  return _passes->Draw({0, Application::Get().ScreenSize}, overlay, withScene);
}

bool Renderer::Prepare(float seconds) { return _passes->Prepare(seconds); }

void Renderer::Finish() { glFinish(); }

Texture Renderer::Capture(const SpriteList& overlay) {
  const IVec2 size = 2 * Application::Get().ScreenSize;
  const Gl::Framebuffer framebuffer;
  const Gl::Renderbuffer color, depth;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  AttachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
  _passes->Draw({framebuffer, size}, overlay, true);
  return ReadPixels(size).Halved();
}

}  // namespace wd
