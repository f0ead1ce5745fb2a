/*
 * Draws glyphs with FreeType, turns their coverage into distance fields and packs these into one
 * image of bytes. Find draws a missing glyph on the spot; Prepare draws a batch, works out the
 * fields in parallel and then places them in order. Both end in Place, which takes room from
 * Reserve, and the glyph map keeps the result for later calls. The pixel buffer grows by whole
 * rows as shelves fill.
 */
#include "engine/render/text/glyph_atlas.h"

#include <array>
#include <utility>

#include <freetype/freetype.h>

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/render/text/distance_field.h"

namespace wd {
namespace {

constexpr const char* FontFiles[] = {"fonts/regular.otf", "fonts/bold.otf", "fonts/icons.ttf"};
constexpr int SolidPixels = 4;

/// The bitmap with a margin round it, row by row from the bottom.
std::vector<float> CoverageOf(const FT_Bitmap& bitmap, IVec2 size) {
  // Starts at zero, so the margin needs no writing of its own.
  std::vector<float> coverage(std::size_t(size.x) * size.y);
  for (int y = 0; y < int(bitmap.rows); ++y) {
    // The bitmap's first row is its top one. With 50 rows and a margin of 12, `size.y` is 74: row
    // 0 lands in row 61 and row 49 in row 12.
    const int start = (size.y - 1 - GlyphAtlas::Margin - y) * size.x + GlyphAtlas::Margin;
    for (int x = 0; x < int(bitmap.width); ++x) coverage[start + x] = float(bitmap.buffer[y * bitmap.pitch + x]) / 255;
  }
  return coverage;
}

/// The icon list has lines of the form `"name": e037,`.
std::optional<char32_t> IconCode(std::string_view name) {
  static const std::string list = Assets::Read("fonts/icon_names.txt");
  // With its quotes and colon the key matches a whole name, not the start of a longer one.
  const std::string key = fmt::format("\"{}\":", name);
  const std::size_t found = list.find(key);
  if (found == std::string::npos) return std::nullopt;
  return char32_t(std::strtoul(list.c_str() + found + key.size(), nullptr, 16));
}

}  // namespace

struct GlyphAtlas::Faces {
  // FreeType reads from these bytes for as long as a face lives and makes no copy. Declared before
  // `Library`, they are destroyed after it.
  std::array<std::string, std::size(FontFiles)> Files;
  std::array<FT_Face, std::size(FontFiles)> Loaded{};
  std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> Library{nullptr, FT_Done_FreeType};  // owns the faces

  Faces() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    Library.reset(library);
    for (std::size_t i = 0; i < Files.size(); ++i) {
      Files[i] = Assets::Read(FontFiles[i]);
      const auto* bytes = reinterpret_cast<const FT_Byte*>(Files[i].data());
      if (FT_New_Memory_Face(library, bytes, FT_Long(Files[i].size()), 0, &Loaded[i]) != 0) {
        throw std::runtime_error(fmt::format("{} is not a font", FontFiles[i]));
      }
      FT_Set_Pixel_Sizes(Loaded[i], 0, PixelsPerEm);
    }
  }
};

/// A glyph's bitmap, with its margin, before its field is worked out.
struct GlyphAtlas::Drawn {
  std::vector<float> Coverage;
  IVec2 Size;
  Vec2 Min;  // pixels from the pen
  float Advance = 0;
};

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : _faces(std::make_unique<Faces>()) {
  // The first reservation gets the corner at 0, 0, which puts SolidUv in the middle of this block.
  // It has to come before any glyph.
  Reserve(IVec2{SolidPixels});
  for (int y = 0; y < SolidPixels; ++y) std::fill_n(&_pixels[y * Size], SolidPixels, 255);
}

GlyphAtlas::~GlyphAtlas() = default;

const Glyph& GlyphAtlas::Find(Font font, char32_t code) {
  const auto found = _glyphs.find({font, code});
  // Map entries never move, so the reference holds while other glyphs are added. A glyph that
  // failed to load is kept too and not tried again.
  return found != _glyphs.end() ? found->second : _glyphs[{font, code}] = Render(font, code);
}

const Glyph& GlyphAtlas::FindIcon(std::string_view name) {
  if (const auto found = _icons.find(name); found != _icons.end()) return found->second;
  const std::optional<char32_t> code = IconCode(name);
  if (!code) Log::Error("There is no icon \"{}\"", name);
  return _icons[std::string(name)] = code ? Find(Font::Icons, *code) : Glyph{};
}

float GlyphAtlas::CapHeight(Font font) {
  // The box of the H includes the margin, 12 / 80 = 0.15 em, which is taken off again. Icons count
  // as a full em high.
  return font == Font::Icons ? 1 : Find(font, 'H').Box.Max.y - float(Margin) / PixelsPerEm;
}

void GlyphAtlas::Prepare(Font font, std::u32string_view codes) {
  std::vector<char32_t> fresh;
  for (const char32_t code : codes) {
    // A code that occurs twice in the text must be drawn and placed once, or it would take up room
    // twice.
    if (!_glyphs.contains({font, code}) && std::ranges::find(fresh, code) == fresh.end()) fresh.push_back(code);
  }
  std::vector<Drawn> drawn;
  for (const char32_t code : fresh) drawn.push_back(Draw(font, code));  // a face serves one thread at a time
  // Sized beforehand, so that each job writes to an element of its own.
  std::vector<std::vector<float>> distances(drawn.size());
  ParallelFor(int(drawn.size()), [&](int i) {
    if (!drawn[i].Coverage.empty()) distances[i] = SignedDistances(drawn[i].Coverage, drawn[i].Size);
  });
  for (std::size_t i = 0; i < fresh.size(); ++i) _glyphs[{font, fresh[i]}] = Place(drawn[i], distances[i]);
}

Glyph GlyphAtlas::Render(Font font, char32_t code) {
  const Drawn drawn = Draw(font, code);
  return Place(drawn, drawn.Coverage.empty() ? std::vector<float>{} : SignedDistances(drawn.Coverage, drawn.Size));
}

GlyphAtlas::Drawn GlyphAtlas::Draw(Font font, char32_t code) const {
  const FT_Face face = _faces->Loaded[int(font)];
  // On failure the empty result has neither coverage nor advance. A code that the font lacks does
  // not fail: FreeType draws the font's glyph for missing characters.
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_GlyphSlotRec& slot = *face->glyph;
  const IVec2 size = IVec2{slot.bitmap.width, slot.bitmap.rows} + 2 * Margin;
  // `bitmap_top` counts up from the baseline to the top row, so the full height is taken off to
  // reach the lower edge: top 56 and 56 rows give 56 + 12 - 80 = -12. The advance comes in 64ths
  // of a pixel: 2560 / 64 / 80 = 0.5 em.
  return {.Coverage = slot.bitmap.width > 0 ? CoverageOf(slot.bitmap, size) : std::vector<float>{},
          .Size = size,
          .Min{slot.bitmap_left - Margin, slot.bitmap_top + Margin - size.y},
          .Advance = float(slot.advance.x) / 64 / PixelsPerEm};
}

Glyph GlyphAtlas::Place(const Drawn& drawn, const std::vector<float>& distances) {
  // A glyph without coverage, such as a space, reserves nothing. It keeps its advance, as does one
  // that finds the atlas full, so the text's spacing holds.
  const std::optional<IVec2> corner = distances.empty() ? std::nullopt : Reserve(drawn.Size);
  if (!corner) return {.Advance = drawn.Advance};
  for (int i = 0; i < int(distances.size()); ++i) {
    // The outline gives 0.5, and 12 pixels outside or inside give 0 or 1. At 6 pixels outside it
    // is 0.5 - 6 / 24 = 0.25, stored as 64.
    const float field = Clamp01(0.5f + distances[i] / (2 * Margin));
    _pixels[(corner->y + i / drawn.Size.x) * Size + corner->x + i % drawn.Size.x] =
        std::uint8_t(std::lround(field * 255));
  }
  return {{drawn.Min / float(PixelsPerEm), (drawn.Min + Vec2{drawn.Size}) / float(PixelsPerEm)},
          {Vec2{*corner} / float(Size), Vec2{*corner + drawn.Size} / float(Size)},
          drawn.Advance};
}

std::optional<IVec2> GlyphAtlas::Reserve(IVec2 size) {
  // A glyph too wide for the rest of the shelf opens a new one above the tallest glyph of the old.
  if (_shelf.x + size.x > Size) _shelf = {0, _shelf.y + std::exchange(_shelfHeight, 0)};
  if (_shelf.y + size.y > Size) {
    Log::Warning("The glyph atlas is full");
    return std::nullopt;
  }
  _shelfHeight = std::max(_shelfHeight, size.y);
  // Follows the update of the shelf's height, which UsedRows counts. Rows have a fixed length, so
  // growing leaves earlier pixels in place.
  _pixels.resize(std::size_t(UsedRows()) * Size);
  // One column stays free between neighbours: after the solid block of 4, the next corner is at x
  // = 5.
  return std::exchange(_shelf, {_shelf.x + size.x + 1, _shelf.y});
}

}  // namespace wd
