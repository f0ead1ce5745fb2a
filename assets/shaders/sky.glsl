VARYING vec3 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aRing;

void main() {
  // The first ring is the point underfoot; the others crowd toward the horizon, where the colour changes fastest.
  float climb = (aRing.y - 1.0 / 24.0) * 24.0 / 23.0;
  float angle = 1.5708 * (aRing.y == 0.0 ? -1.0 : climb * (0.3 + 0.7 * climb));
  vec3 direction = vec3(aRing.x * cos(angle), sin(angle), aRing.z * cos(angle));
  gl_Position = uSkyProjection * vec4(direction, 1);
  vColor = Sky(direction);
}
#else
void main() { oColor = vec4(vColor, 1); }
#endif
