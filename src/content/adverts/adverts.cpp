/*
 * Paints the adverts for the game's modes and garage out of the shapes in Motifs. Each advert has
 * two posters, scenery and subject, handed over as separate pictures along with its texts and
 * accent colour. HouseAdverts paints them in parallel, and PaintHouseAdverts does the same in the
 * background.
 */
#include "content/adverts/adverts.h"

#include "content/adverts/motifs.h"
#include "engine/core/jobs.h"

namespace wd {
namespace {

using namespace Motifs;

constexpr Color Wind = Rgb(0xffffff, 0.85f);

/// From the left edge to `end`; it curves up by `rise` on the way.
std::vector<Vec2> RoadSurface(float height, float end, float rise = 0) {
  // A point at each 10 across, so an end of 60 gives seven. The rise goes by the square of the way
  // covered: with a height of 24 and a rise of 14, x = 30 lies at 24 + 14 / 4 = 27.5.
  std::vector<Vec2> points;
  for (float x = 0; x <= end; x += 10) points.emplace_back(x, height + rise * Square(x / end));
  return points;
}

void SpeedingCar(const Poster& poster, Color paint, Color trail = Wind) {
  SpeedLines(poster, trail);
  Car(poster, paint);
}

// The road ends at 60 of the picture's 200, and the car is placed at 112, beyond its end, so it is
// in mid-air.
Advert CrashAdvert() {
  const Poster scenery, subject;
  SkyAndSea(scenery, {Rgb(0x1c6fe3), Rgb(0xa9e6ff)}, {Rgb(0x35c3e8), Rgb(0x0c62b8)}, Rgb(0xfff7cf));
  Road(scenery, RoadSurface(24, 60, 14));
  SpeedingCar(subject.At({112, 60}, 16, 1.25f), Rgb(0xee3b2f));
  return {"CRASH MODE",  "TAKE THE DIVE",   "Fifteen tracks, one big splash each.",
          Rgb(0xffc531), scenery.Picture(), subject.Picture()};
}

Advert DummyAdvert() {
  const Poster scenery, subject;
  SkyAndSea(scenery, {Rgb(0x12a3b4), Rgb(0xdcfbe0)}, {Rgb(0x45d9c4), Rgb(0x0b7f9c)}, Rgb(0xffffe6));
  Road(scenery, RoadSurface(23, 200));
  // Drawn before the car and the dummy, so that both lie over it.
  Burst(subject.At({116, 47}, 0, 0.75f));
  SpeedingCar(subject.At({76, 40}, 6, 1.2f), Rgb(0x2f6df0));
  Dummy(subject.At({142, 66}, -38, 1.2f));
  return {"DUMMY MODE",  "SEND HIM FLYING", "Ten dummies are out for a walk.",
          Rgb(0x5ff0c4), scenery.Picture(), subject.Picture()};
}

Advert DemolitionAdvert() {
  const Poster scenery, subject;
  SkyAndSea(scenery, {Rgb(0x6338a8), Rgb(0xffab62)}, {Rgb(0xe0708a), Rgb(0x3a2f86)}, Rgb(0xffe9a8));
  Road(scenery, RoadSurface(20, 200));
  // A brick is 12 wide and 8 high about its middle. The lower row at 24 thus stands on the road at
  // 20, and the upper at 32 rests on it, shifted by half a brick.
  for (const Vec2& at : {Vec2{124, 24}, {136, 24}, {148, 24}, {130, 32}, {142, 32}}) Brick(scenery.At(at));
  Burst(subject.At({120, 54}, 0, 1.25f));
  // The third number is the brick's turn, not a depth.
  for (const Vec3& at : {Vec3{140, 44, -12},
                         {155, 52, -40},
                         {142, 62, 25},
                         {157, 72, 60},
                         {134, 77, -24},
                         {146, 87, 14},
                         {118, 86, 42},
                         {171, 42, 30}}) {
    Brick(subject.At(at, at.z));
  }
  SpeedingCar(subject.At({80, 47}, 10, 1.15f), Rgb(0xffb814));
  return {"DEMOLITION",  "BRING IT DOWN",   "Five targets. No brakes needed.",
          Rgb(0xff9a55), scenery.Picture(), subject.Picture()};
}

Advert GarageAdvert() {
  const Poster scenery, subject;
  SkyAndSea(scenery, {Rgb(0x2a2f9c), Rgb(0xd79cf5)}, {Rgb(0x7f7be8), Rgb(0x222a86)}, Rgb(0xfdf0ff));
  // From the smallest car to the largest, so the nearest is drawn last and lies in front.
  SpeedingCar(subject.At({74, 70}, 12, 0.7f), Rgb(0x22c8e8), Rgb(0x9cf6ff));
  SpeedingCar(subject.At({54, 32}, 10, 0.8f), Rgb(0xff7a1f), Rgb(0xffd45c));
  SpeedingCar(subject.At({146, 46}, 12, 1.15f), Rgb(0x62d430), Rgb(0xd6ff7a));
  return {"GARAGE",      "WRECK ALL EIGHT", "Eight cars and seven trails to collect.",
          Rgb(0xc9a6ff), scenery.Picture(), subject.Picture()};
}

}  // namespace

std::vector<Advert> HouseAdverts() {
  // The order here is that of the result, whichever is painted first. The vector has its full size
  // beforehand and each job writes only its own slot, so the jobs need no lock.
  constexpr std::array Painters{CrashAdvert, DummyAdvert, DemolitionAdvert, GarageAdvert};
  std::vector<Advert> adverts(Painters.size());
  ParallelFor(int(adverts.size()), [&](int i) { adverts[i] = Painters[i](); });
  return adverts;
}

// Without the launch policy the work might be put off until the result is asked for. A future from
// std::async also waits in its destructor, so dropping it does not cut the painting short.
std::future<std::vector<Advert>> PaintHouseAdverts() { return std::async(std::launch::async, HouseAdverts); }

}  // namespace wd
