// With FIELD_PER_UV, the picture is a distance field that changes by that much across the whole texture. PLAIN takes
// no picture at all.
VARYING vec3 vUvEdge;
VARYING vec4 vTint;

#ifdef VERTEX
uniform mat4 uProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aEdge;

void main() {
  gl_Position = uProjection * vec4(aPosition, 1);
  vUvEdge = vec3(aUv, aEdge);
  vTint = aTint;
}
#elif defined(PLAIN)
void main() { oColor = vTint; }
#else
void main() {
  vec4 texel = texture(uPicture, vUvEdge.xy);
#ifdef FIELD_PER_UV
  vec2 across = dFdx(vUvEdge.xy), up = dFdy(vUvEdge.xy);
  float pixelsPerUv = inversesqrt(0.5 * (dot(across, across) + dot(up, up)) + 1e-12);
  oColor = vTint * Saturate((texel.r - vUvEdge.z) * pixelsPerUv / (FIELD_PER_UV) + 0.5);
#else
  oColor = vTint * vec4(texel.rgb * texel.a, texel.a);
#endif
}
#endif
