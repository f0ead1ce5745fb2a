// Diffuse light is worked out for each vertex. Each variant hands its pixels only what it needs.
VARYING vec4 vColor;  // without the sun where that may be shadowed
#ifndef HAZE_FREE
VARYING float vHaze;
#endif
#ifdef SHADOWED
VARYING vec3 vSunlight;
VARYING vec3 vShadowPoint;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#if defined(GLOSSY) || defined(LAMP_LIT)
VARYING vec4 vNormal;  // w is the gloss
VARYING vec3 vFromEye;
#endif
#ifdef LAMP_LIT
VARYING vec3 vAlbedo;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aFinish;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1);
#ifndef HAZE_FREE
  vHaze = Haze(gl_Position.w);
#endif

  vec3 normal = aNormal.xyz * inversesqrt(dot(aNormal.xyz, aNormal.xyz) + 1e-30);
  vec3 albedo = aTint.rgb * aNormal.w;
  float facing = dot(normal, uSunDirection.xyz);
  // A fill from the camera, and a sky that is brighter on the sun's side, keep shapes readable in the shade.
  vec3 forward = vec3(uViewProjection[0].w, uViewProjection[1].w, uViewProjection[2].w);
  float fill = 0.24 * Saturate(-dot(normal.xz, forward.xz));
  vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, 0.6 + 0.4 * normal.y) * (0.79 + 0.08 * facing + fill);
  vec3 sunlight = albedo * uSunColor.rgb * 0.52 * Saturate(facing * (1.6 - 0.6 * abs(facing)));
  vColor = vec4(albedo * ambient + (aTint.rgb - albedo) + 2.0 * aFinish.rgb, aTint.a);

#ifdef SHADOWED
  vSunlight = sunlight;
  vShadowPoint = (uSunViewProjection * vec4(aPosition + normal * uSunDirection.w * 1.5, 1)).xyz;
#else
  vColor.rgb += sunlight;
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
#if defined(GLOSSY) || defined(LAMP_LIT)
  vNormal = vec4(normal, aFinish.a);
  vFromEye = aPosition - uEye.xyz;
#endif
#ifdef LAMP_LIT
  vAlbedo = albedo;
#endif
}
#else

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;

// The map is filtered, which smooths the steps of its texels. Shadows fade out toward its edge.
float SunShare() {
  vec3 reach = abs(vShadowPoint);
  float beyond = Saturate(max(max(reach.x, reach.y), reach.z) * 6.0 - 5.0);
  return max(texture(uShadowMap, vShadowPoint * 0.5 + 0.5), beyond);
}
#endif

#ifdef LAMP_LIT
vec3 Lamplight(Lamp lamp) {
  vec3 toLamp = lamp.place.xyz - uEye.xyz - vFromEye;
  float squared = dot(toLamp, toLamp) + 1e-4;
  vec3 direction = toLamp * inversesqrt(squared);
  float reach = Saturate(1.0 - squared / (lamp.place.w * lamp.place.w + 1e-6));
  float cone = Saturate((-dot(direction, lamp.cone.xyz) - lamp.cone.w) * 8.0);
  return lamp.tint.rgb * (reach * reach * cone * Saturate(0.3 + 0.7 * dot(direction, vNormal.xyz)));
}
#endif

#ifdef GLOSSY
// Mirrors the sky above a sharp horizon, and adds the sun's highlight.
vec4 Varnished(vec4 color, float sunShare) {
  vec3 normal = normalize(vNormal.xyz), ray = normalize(vFromEye);
  vec3 mirrored = reflect(ray, normal);
  float grazing = Saturate(1.0 + dot(ray, normal));
  float share = vNormal.w * (0.07 + 0.45 * grazing * grazing * grazing * grazing);
  vec3 surroundings = mix(uAmbientGround.rgb * 0.35, SkyGradient(mirrored.y), Saturate(mirrored.y * 12.0 + 0.5));

  float highlight = Saturate(1.0 - (1.0 - dot(mirrored, uSunDirection.xyz)) * (2.0 + 9.0 * vNormal.w));
  highlight *= highlight;
  highlight *= highlight * vNormal.w * 0.8 * sunShare;
  return mix(color, vec4(surroundings, 1), share) + vec4(uSunColor.rgb * highlight, 0);
}
#endif

void main() {
  vec4 color = vColor;
  float sunShare = 1.0;
#ifdef SHADOWED
  sunShare = SunShare();
  color.rgb += vSunlight * sunShare;
#endif
#ifdef LAMP_LIT
  color.rgb += vAlbedo * (Lamplight(uLamps[0]) + Lamplight(uLamps[1]) + Lamplight(uLamps[2]));
#endif
#ifdef TEXTURED
  color *= texture(uPicture, vUv);
#endif
#ifdef BLENDED
  color.rgb *= color.a;
#else
  color.a = 1.0;
#endif
#ifdef GLOSSY
  color = Varnished(color, sunShare);
#endif
#ifdef ADDITIVE
  color.a = 0.0;
#endif
#ifdef HAZE_FREE
  oColor = color;
#else
  oColor = vec4(mix(color.rgb, uHorizon.rgb * color.a, Saturate(vHaze)), color.a);
#endif
}
#endif
