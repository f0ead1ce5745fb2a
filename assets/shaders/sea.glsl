// All that changes slowly is worked out for each vertex. A pixel only adds two layers of ripples.
VARYING vec4 vRippleUvs;
VARYING vec4 vWater;  // alpha is how much of the sky a level surface mirrors
VARYING vec4 vSky;    // alpha is how strongly the ripples show
VARYING vec4 vSlopes; // the way from the eye, and the slope that would mirror the sun into it

#ifdef VERTEX
layout(location = 0) in vec3 aRing;

void main() {
  float height = max(abs(uEye.y - uFog.z), 0.5);
  float radius = height * 0.25 * (exp(aRing.y * aRing.y * 4.0 + aRing.y * 4.5) - 1.0);
  vec3 position = vec3(uEye.x + aRing.x * radius, uFog.z, uEye.z + aRing.z * radius);
  gl_Position = uViewProjection * vec4(position, 1);
  gl_Position.z = min(gl_Position.z, gl_Position.w * 0.99999);  // it reaches beyond the far plane

  float time = uEye.w;
  vRippleUvs = vec4(position.xz / 71.0 + time * vec2(0.006, 0.011),
                    mat2(0.8, 0.6, -0.6, 0.8) * position.xz / 19.0 - time * vec2(0.03, 0.017));

  vec3 ray = normalize(vec3(aRing.x * radius, -height, aRing.z * radius));
  float grazing = 1.0 + ray.y;
  float haze = 0.72 * Saturate(Haze(radius));
  vec3 water = mix(uSeaShallow.rgb, uSeaDeep.rgb, smoothstep(0.25, 1.0, grazing));
  vec3 mirrored = Sky(normalize(vec3(ray.x, 0.06 - ray.y * 0.5, ray.z)));
  vWater = vec4(mix(water, uHorizon.rgb, haze), 0.06 + 0.34 * pow(grazing, 9.0));
  vSky = vec4(mix(mirrored, uHorizon.rgb, haze), 1.0 / (1.0 + radius / (150.0 + 14.0 * height)));

  vec3 halfway = uSunDirection.xyz - ray;
  vSlopes = vec4(ray.xz, clamp(halfway.xz / max(halfway.y, 0.05), -1.2, 1.2) * vec2(0.62));
}
#else
void main() {
  vec3 ripple = texture(uPicture, vRippleUvs.xy).rgb + texture(uPicture, vRippleUvs.zw).rgb - 1.0;
  float tilt = dot(ripple.xy, vSlopes.xy);
  float crest = Saturate(1.0 - abs(ripple.z - 0.17) * 16.0) * Saturate(0.5 + 2.5 * ripple.x);
  vec3 color = mix(vWater.rgb, vSky.rgb, vWater.a + 0.38 * tilt * vSky.a);
  color += (0.09 * ripple.z + 0.15 * crest * crest) * vSky.a;

  vec2 miss = ripple.xy - vSlopes.zw;
  float glint = Saturate(1.0 - dot(miss, miss) * 90.0) * vSky.a;
  oColor = vec4(color + uSunColor.rgb * glint * glint, 1);
}
#endif
