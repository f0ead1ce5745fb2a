#pragma once

#include "content/adverts/poster.h"

/// What the game's posters are made of.
namespace wd::Motifs {

/// These fill a poster.
void SkyAndSea(const Poster& poster, const Ink& sky, const Ink& sea, Color sun);
/// A road on pillars, seen from the side, with its surface through those points.
void Road(const Poster& poster, const std::vector<Vec2>& surface);

/// These lie round the origin. The car is 62 units long, faces right, and stands on y = -11.
void Car(const Poster& poster, Color paint);
void SpeedLines(const Poster& poster, Color color);
void Dummy(const Poster& poster);
void Burst(const Poster& poster);
void Brick(const Poster& poster);

}  // namespace wd::Motifs
