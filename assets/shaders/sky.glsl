VARYING vec3 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aRing;

void main() {
  // The first ring is as far down as the sky shows, the point underfoot without a sea. The others crowd toward the
  // horizon, where the colour changes fastest.
  float climb = (aRing.y - 1.0 / 24.0) * 24.0 / 23.0;
  float angle = 1.5708 * (aRing.y == 0.0 ? -uFog.w : climb * (0.3 + 0.7 * climb));
  vec3 direction = vec3(aRing.x * cos(angle), sin(angle), aRing.z * cos(angle));
  gl_Position = uSkyProjection * vec4(direction, 1);
  vColor = Sky(direction);
}
#else
void main() { oColor = vec4(vColor, 1); }
#endif
