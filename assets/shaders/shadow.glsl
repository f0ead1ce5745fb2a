#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

void main() { gl_Position = uSunViewProjection * vec4(aPosition, 1); }
#else
void main() {}
#endif
