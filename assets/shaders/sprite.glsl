// With FIELD_PER_UV, the picture is a distance field that changes by that much across the whole texture. PLAIN takes
// no picture at all. How fast the picture changes across a pixel is worked out for each vertex, which spares the
// pixels the differences of their neighbours.
VARYING vec3 vUvEdge;
VARYING vec4 vTint;
VARYING float vScale;  // of the field, in its change across a pixel; of a picture, the mipmap level

#ifdef VERTEX
uniform mat4 uProjection;
uniform float uPixelsPerUnit;  // at a depth of 1
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in vec2 aEdgeAndUvPerUnit;

void main() {
  gl_Position = uProjection * vec4(aPosition, 1);
  vUvEdge = vec3(aUv, aEdgeAndUvPerUnit.x);
  vTint = aTint;
  float uvPerPixel = aEdgeAndUvPerUnit.y * gl_Position.w / uPixelsPerUnit;
#ifdef FIELD_PER_UV
  vScale = 1.0 / max(uvPerPixel * (FIELD_PER_UV), 1e-6);
#else
  vScale = log2(max(uvPerPixel * float(textureSize(uPicture, 0).x), 1e-6));
#endif
}
#elif defined(PLAIN)
void main() { oColor = vTint; }
#elif defined(FIELD_PER_UV)
void main() { oColor = vTint * Saturate((texture(uPicture, vUvEdge.xy).r - vUvEdge.z) * vScale + 0.5); }
#else
void main() {
  vec4 texel = textureLod(uPicture, vUvEdge.xy, vScale);
  oColor = vTint * vec4(texel.rgb * texel.a, texel.a);
}
#endif
