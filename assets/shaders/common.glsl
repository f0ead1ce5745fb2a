// Put before every shader. Colours are lit as they appear on the screen, and blended premultiplied.
precision highp float;
precision highp sampler2DShadow;

struct Lamp {
  vec4 place;
  vec4 tint;
  vec4 cone;
};

// Mirrors FrameUniforms, which says what the fields hold.
layout(std140) uniform Frame {
  mat4 uViewProjection, uSkyProjection, uSunViewProjection;
  vec4 uEye, uSunDirection;
  vec4 uSunColor, uAmbientSky, uAmbientGround, uZenith, uHorizon;
  vec4 uFog;
  vec4 uSeaDeep, uSeaShallow;
  Lamp uLamps[3];
};

uniform sampler2D uPicture;

#ifndef VERTEX
out vec4 oColor;
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// Not yet clamped, so that it can be interpolated across a large triangle.
float Haze(float depth) { return depth * uFog.x + uFog.y; }

// `height` is the y of a unit direction.
vec3 SkyGradient(float height) {
  float low = 1.0 - Saturate(height);
  low *= low;
  return mix(uZenith.rgb, uHorizon.rgb, low * low * (0.55 + 0.45 * low * low));
}

vec3 Sky(vec3 direction) {
  float halo = pow(Saturate(dot(direction, uSunDirection.xyz)), 10.0);
  return mix(SkyGradient(direction.y), uSunColor.rgb, 0.45 * halo);
}
