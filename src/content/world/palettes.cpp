/*
 * Holds four constant palettes, each with the light, sky and fog of a scene and the colours of its
 * sea and land. BuildIsland takes sand, grass and rock from the palette it is given, and the voxel
 * demo hands Menu to its seascape. Being constinit, the values are ready before any code runs, so
 * other static objects may read them; a value that needs work at run time would not compile.
 * Fields that a palette leaves out, such as Clouds in Menu, keep the default of their type.
 */
#include "content/world/palettes.h"

namespace wd::Palettes {

// Levels run along +z. The sun stands to one side, so that a car's shadow shows beside it.
constinit const WorldPalette Menu{.Air = {.SunDirection{0.55f, 0.62f, -0.5f},
                                          .SunColor = Rgb(0xffeecc),
                                          .AmbientSky = Rgb(0xa9bde0),
                                          .AmbientGround = Rgb(0x8499ad),
                                          .Zenith = Rgb(0x1f7fec),
                                          .Horizon = Rgb(0xcdeeff),
                                          .FogStart = 150,
                                          .FogEnd = 3200,
                                          .ShadowRadius = 12},
                                  .SeaDeep = Rgb(0x0873cf),
                                  .SeaShallow = Rgb(0x14c2d8),
                                  .Sand = Rgb(0xf7e3ae),
                                  .Grass = Rgb(0x5cbf4e),
                                  .Rock = Rgb(0x9c9490)};

// The sun is on the same side as in Menu but higher, about 53 degrees up against 40. Shadows are
// therefore shorter, some 0.76 of an object's height against 1.2. Sand and rock are the same as in
// Menu, so a change to one of them may be wanted in both.
constinit const WorldPalette Crash{.Air = {.SunDirection{0.55f, 0.78f, -0.22f},
                                           .SunColor = Rgb(0xfff0d0),
                                           .AmbientSky = Rgb(0xa6badd),
                                           .AmbientGround = Rgb(0x7f9bb0),
                                           .Zenith = Rgb(0x1874e8),
                                           .Horizon = Rgb(0xc8ecff),
                                           .FogStart = 150,
                                           .FogEnd = 3000},
                                   .SeaDeep = Rgb(0x066ac8),
                                   .SeaShallow = Rgb(0x10bcd6),
                                   .Sand = Rgb(0xf7e3ae),
                                   .Grass = Rgb(0x4fbb4a),
                                   .Rock = Rgb(0x9c9490)};

// The sun's x is negative here, so shadows fall towards +x, the other way from the other three
// palettes. The fog begins and ends nearest of the four, at 110 and 2600, and the pale horizon and
// greener sea go with it.
constinit const WorldPalette Dummy{.Air = {.SunDirection{-0.7f, 0.56f, -0.25f},
                                           .SunColor = Rgb(0xfff3df),
                                           .AmbientSky = Rgb(0xb0c0dc),
                                           .AmbientGround = Rgb(0x88a8a8),
                                           .Zenith = Rgb(0x3a9be0),
                                           .Horizon = Rgb(0xf4f6dc),
                                           .Clouds = Rgb(0xfffaf2),
                                           .FogStart = 110,
                                           .FogEnd = 2600},
                                   .SeaDeep = Rgb(0x078ca6),
                                   .SeaShallow = Rgb(0x2fd8bd),
                                   .Sand = Rgb(0xf5ecc8),
                                   .Grass = Rgb(0x7cc94f),
                                   .Rock = Rgb(0x8f9ba6)};

// A low sun, only about 14 degrees up, and mostly ahead along +z. Shadows stretch back along the
// level to four times an object's height: something 1.5 high casts one about 6 long, which ends
// 2.5 to the side. The warm ambient colours tint the shaded sides as well, to match the orange
// horizon.
constinit const WorldPalette Demolition{.Air = {.SunDirection{0.4f, 0.24f, 0.88f},
                                                .SunColor = Rgb(0xffd694),
                                                .AmbientSky = Rgb(0xe0c8dc),
                                                .AmbientGround = Rgb(0xc8a09c),
                                                .Zenith = Rgb(0x5558c0),
                                                .Horizon = Rgb(0xffb57a),
                                                .Clouds = Rgb(0xffcdb4),
                                                .FogStart = 130,
                                                .FogEnd = 3000},
                                        .SeaDeep = Rgb(0x34479c),
                                        .SeaShallow = Rgb(0x2d80b4),
                                        .Sand = Rgb(0xe8c094),
                                        .Grass = Rgb(0x6f8d58),
                                        .Rock = Rgb(0x8c6670)};

}  // namespace wd::Palettes
