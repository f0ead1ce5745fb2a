/*
 * Draws the pieces that the adverts are made of. SkyAndSea and Road work in the coordinates of the
 * whole picture, 200 by 100 with y upwards; the others draw about their own origin, and the caller
 * places, turns and scales them with Poster::At. Later shapes cover earlier ones, so the order of
 * the calls is the order of depth.
 */
#include "content/adverts/motifs.h"

#include "engine/core/random.h"

namespace wd::Motifs {
namespace {

constexpr float Horizon = 30;
constexpr Color Dark = Rgb(0x1b2030);

void Cloud(const Poster& poster, Color color) {
  poster.Line({-13, 0}, {13, 0}, 7, {color});
  poster.Disc({-4, 3.5f}, 6.5f, {color});
  poster.Disc({5, 2.5f}, 5, {color});
}

void Island(const Poster& poster, Color color) {
  poster.Polygon({{-26, 0}, {-14, 7}, {-9, 6}, {0, 14}, {10, 6}, {15, 7}, {27, 0}}, {color});
  // The right-hand slopes again, a little darker, as the side away from the light.
  poster.Polygon({{0, 14}, {10, 6}, {15, 7}, {27, 0}, {4, 0}}, {Shaded(color, 0.88f)});
}

void Wheel(const Poster& poster) {
  poster.Disc({}, 6.2f, {Rgb(0x353b4d), Rgb(0x14171f)});
  poster.Disc({}, 4.1f, {Colors::White, Rgb(0xaab4c8)});
  // Five holes, 72 degrees apart, make the full turn. Each is the same triangle on a turned
  // poster.
  for (int hole = 0; hole < 5; ++hole) {
    poster.At({}, 72.0f * float(hole)).Polygon({{1.2f, 0}, {3.2f, -1.1f}, {3.2f, 1.1f}}, {Dark});
  }
}

}  // namespace

void SkyAndSea(const Poster& poster, const Ink& sky, const Ink& sea, Color sun) {
  poster.Box({0, Horizon}, {200, 100}, sky);
  // The halos overlap, so the glow is stronger within 17 of the middle than between 17 and 24.
  for (const float halo : {24.0f, 17.0f}) poster.Disc({172, 74}, halo, {WithAlpha(sun, 0.16f)});
  poster.Disc({172, 74}, 10.5f, {sun});
  // Mixed from the colours passed in, so clouds and islands suit any palette: clouds are mostly
  // white, and islands fade towards the sky as distant land does.
  const Color cloud = Lerp(sky.Bottom, Colors::White, 0.7f), island = Lerp(sea.Bottom, sky.Bottom, 0.45f);
  // The third number is the cloud's scale; for the islands below, which stand on the horizon, it
  // is the second.
  for (const Vec3& at : {Vec3{26, 82, 1}, {88, 90, 0.6f}, {186, 62, 0.75f}}) Cloud(poster.At(at, 0, at.z), cloud);
  for (const Vec2& at : {Vec2{22, 0.8f}, {128, 0.55f}, {180, 1}}) Island(poster.At({at.x, Horizon}, 0, at.y), island);

  poster.Box({0, 0}, {200, Horizon}, sea);
  RandomStream random;
  for (int glint = 0; glint < 36; ++glint) {
    const Vec2 at{random.Range(0.0f, 200.0f), random.Range(2.0f, Horizon - 2)};
    // Glints grow longer towards the viewer: 3 at a height of 27, but 11 at a height of 3.
    poster.Line(at, at + Vec2{2 + (Horizon - at.y) / 3, 0}, 0.7f, {WithAlpha(sun, 0.3f)});
  }
}

// Draws a deck along the points, from left to right. With fewer than two points there is no piece
// to draw, and writing the bounds as i + 1 keeps them right for an empty list, where size() - 1
// would wrap round.
void Road(const Poster& poster, const std::vector<Vec2>& surface) {
  const auto strip = [&](std::size_t i, float depth, Color color) {
    // Each piece runs 3% past its end, so that no gap shows between it and the next.
    const Vec2 from = surface[i], to = surface[i + 1] + (surface[i + 1] - from) * 0.03f, down{0, -depth};
    poster.Polygon({from, to, to + down, from + down}, {color});
  };
  // Pillars come before the deck, which hides their tops: they end 3 below the surface and the
  // deck is 6 deep. They stand at each third point from the second on, never at the last: of seven
  // points, at 1 and 4.
  for (std::size_t i = 1; i + 1 < surface.size(); i += 3) {
    poster.Line({surface[i].x - 4, 5}, {surface[i].x + 4, 5}, 1.6f, {Rgb(0xffffff, 0.7f)});
    poster.Box({surface[i].x - 2, 5}, surface[i] + Vec2{2, -3}, {Rgb(0x8793ad), Rgb(0xe6ecf7)});
  }
  for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
    strip(i, 6, Rgb(0x39415a));
    strip(i, 2, i % 2 ? Rgb(0xf0483c) : Colors::White);
  }
}

// Side view with the nose to the right, about 62 long. The body goes over the foot of the spoiler,
// and windows, lights and wheels go over the body.
void Car(const Poster& poster, Color paint) {
  const Ink glass{Rgb(0xbfe9ff), Rgb(0x27518c)};
  poster.Line({-26, 7}, {-28, 11}, 1.4f, {Dark});
  poster.Line({-32, 11.8f}, {-24, 11}, 1.7f, {Dark});
  poster.Polygon({{-27, -7},
                  {-30, -4},
                  {-31, 2},
                  {-29, 6.5f},
                  {-20, 8},
                  {-10, 14.5f},
                  {-3, 15.2f},
                  {4, 14.6f},
                  {14, 8},
                  {26, 5.2f},
                  {30.5f, 2},
                  {31, -4},
                  {29, -7}},
                 {Shaded(paint, 1.2f), Shaded(paint, 0.78f)});
  poster.Polygon({{-16.5f, 8.2f}, {-9.4f, 13}, {-5, 13.4f}, {-5, 7.8f}}, glass);
  poster.Polygon({{-3.5f, 7.7f}, {-3.5f, 13.5f}, {3.4f, 13}, {11.6f, 7.3f}}, glass);
  poster.Polygon({{-27, 4.6f}, {22, 3.6f}, {-27, 2.8f}}, {Rgb(0xffffff, 0.85f)});
  poster.Line({-27, -6.5f}, {30, -6.5f}, 2, {Dark});
  poster.Line({26.3f, 3}, {29.3f, 1.4f}, 2, {Rgb(0xfff6c2)});
  poster.Line({-30, 2}, {-29.2f, 4.4f}, 1.8f, {Rgb(0xb01220)});
  // The axle's place serves as the wheel's turn too, so the holes of the two wheels do not stand
  // at the same angle.
  for (const float axle : {-18.0f, 19.0f}) Wheel(poster.At({axle, -4.8f}, axle));
}

void SpeedLines(const Poster& poster, Color color) {
  // Start x, y and length. Each line is a triangle that thins out to the left: the first from x =
  // -37 to -52.
  for (const Vec3& line : {Vec3{-37, 7, 15}, {-36, 1.5f, 26}, {-39, -4, 18}}) {
    poster.Polygon({{line.x, line.y + 1}, {line.x, line.y - 1}, {line.x - line.z, line.y}}, {color});
  }
}

void Dummy(const Poster& poster) {
  const Ink skin{Rgb(0xffd84a), Rgb(0xf7a81b)};
  const auto limb = [&](Vec2 root, Vec2 joint, Vec2 tip) {
    poster.Line(root, joint, 3.6f, skin);
    poster.Line(joint, tip, 3.1f, skin);
    poster.Disc(joint, 1.1f, {Dark});
  };
  // Arms, then legs. The trunk comes after them and covers their roots.
  limb({-2, 7}, {-9, 8}, {-13, 14});
  limb({2, 7}, {9, 9}, {15, 6});
  limb({-1.5f, -5}, {-7, -11}, {-6, -20});
  limb({1.5f, -5}, {6, -12}, {13, -16});
  poster.Line({0, -3}, {0, 6}, 8, skin);
  poster.Box({-4, -2.5f}, {4, -1}, {Dark});
  poster.Disc({0, 14.5f}, 4.6f, skin);
  // Two opposite quarters of a disc, the second being the first turned by half a circle.
  for (const float turn : {0.0f, 180.0f}) {
    poster.At({0, 14.5f}, turn).Polygon({{0, 0}, {3, 0}, {2.6f, 1.5f}, {1.5f, 2.6f}, {0, 3}}, {Dark});
  }
}

void Burst(const Poster& poster) {
  // The fixed seed gives the same star each time.
  RandomStream random{3};
  std::vector<Vec2> star;
  for (int i = 0; i < 22; ++i) {
    // Even points are tips of differing length and odd ones the notches between them at 9, which
    // makes eleven tips.
    const float angle = 2 * Pi * float(i) / 22, reach = i % 2 ? 9 : random.Range(15.0f, 24.0f);
    star.push_back(Vec2{std::cos(angle), std::sin(angle)} * reach);
  }
  poster.Polygon(star, {Rgb(0xff9a24), Rgb(0xf5481e)});
  // The same star, smaller and turned by 12 degrees, so its tips do not lie along those of the
  // outer one.
  poster.At({}, 12, 0.68f).Polygon(star, {Rgb(0xffe14d)});
  poster.At({}, 0, 0.36f).Polygon(star, {Colors::White});
}

void Brick(const Poster& poster) {
  poster.Box({-6, -4}, {6, 4}, {Rgb(0x6a6288)});
  // The light face is set a little up and to the left, so the dark edge is thicker below and on
  // the right, like a shadow.
  poster.Box({-5.6f, -3.4f}, {5.4f, 3.7f}, {Rgb(0xfff0e0), Rgb(0xcfc0cc)});
}

}  // namespace wd::Motifs
