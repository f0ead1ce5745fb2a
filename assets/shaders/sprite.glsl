// With FIELD_PER_UV, the picture is a distance field that changes by that much across the whole texture, and a polygon
// with a blur is a plain rounded rectangle, so that text and panels draw in one program; with GLYPHS too, it draws the
// glyphs alone, which spares their pixels the panels' work. PANELS draws plain rounded rectangles alone, and PLAIN
// takes no picture at all.
// ROUNDED draws a rounded rectangle whose pixels find their own distance from its edge, in pixels, with the picture
// stretched over it. How fast the picture changes across a pixel is worked out for each vertex, which spares the
// pixels the differences of their neighbours.
VARYING vec3 vUvEdge;
VARYING vec4 vTint;
VARYING float vScale;  // of the field, in its change across a pixel; of a picture, the mipmap level
#if defined(ROUNDED) || defined(FIELD_PER_UV) || defined(PANELS)
#define SHAPED
#endif
#ifdef SHAPED
flat VARYING vec4 vShape;   // half the straight sides, the corner radius, the blur
flat VARYING vec4 vBorder;  // its colour
#endif

#ifdef VERTEX
uniform mat4 uProjection;
uniform float uPixelsPerUnit;  // at a depth of 1
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aEdgeAndUvPerUnit;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aBorder;

void main() {
  gl_Position = uProjection * vec4(aPosition, 1);
  vUvEdge = vec3(aUv, aEdgeAndUvPerUnit.x);
  vTint = aTint;
  float uvPerPixel = aEdgeAndUvPerUnit.y * gl_Position.w / uPixelsPerUnit;
#ifdef SHAPED
  vShape = aShape;
  vBorder = aBorder;
#endif
#ifdef ROUNDED
  uvPerPixel /= 2.0 * (min(aShape.x, aShape.y) + aShape.z);  // the picture spans the whole rectangle
#endif
#ifdef FIELD_PER_UV
  vScale = 1.0 / max(uvPerPixel * (FIELD_PER_UV), 1e-6);
#elif !defined(PLAIN) && !defined(PANELS)
  vScale = log2(max(uvPerPixel * float(textureSize(uPicture, 0).x), 1e-6));
#endif
}
#elif defined(SHAPED)
// How far the point lies outside the rounded rectangle; negative within.
float Outside(vec2 point) {
  vec2 beyond = abs(point) - vShape.xy;
  return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
}

vec4 Panel() {
  float outside = Outside(vUvEdge.xy);
  float cover = Saturate(0.5 - 0.5 * outside / vShape.w);
  if (vShape.w > 0.5) cover *= cover * (3.0 - 2.0 * cover);  // a blur wider than a pixel's fades smoothly
  return mix(vBorder, vTint, Saturate(-outside - vUvEdge.z)) * cover;
}

#ifdef ROUNDED
void main() {
  vec4 texel = textureLod(uPicture, clamp(vUvEdge.xy / (2.0 * (vShape.xy + vShape.z)) + 0.5, 0.0, 1.0), vScale);
  oColor = Panel() * vec4(texel.rgb * texel.a, texel.a);
}
#elif defined(PANELS)
void main() { oColor = Panel(); }
#else
vec4 Glyph() { return vTint * Saturate((texture(uPicture, vUvEdge.xy).r - vUvEdge.z) * vScale + 0.5); }

#ifdef GLYPHS
void main() { oColor = Glyph(); }
#else
void main() {
  if (vShape.w > 0.0) {
    oColor = Panel();
  } else {
    oColor = Glyph();
  }
}
#endif
#endif
#elif defined(PLAIN)
void main() { oColor = vTint; }
#else
void main() {
  vec4 texel = textureLod(uPicture, vUvEdge.xy, vScale);
  oColor = vTint * vec4(texel.rgb * texel.a, texel.a);
}
#endif
