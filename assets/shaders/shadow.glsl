#ifdef VERTEX
uniform mat4 uProjection;  // of the sun's map that is drawn
layout(location = 0) in vec3 aPosition;

void main() { gl_Position = uProjection * vec4(aPosition, 1); }
#else
void main() {}
#endif
