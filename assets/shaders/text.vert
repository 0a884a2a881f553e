#version 300 es
// Places the quads of glyphs like any other, and hands on the distance at which the glyph's edge lies.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float opacity;
layout(location = 4) in float extra;

uniform mat4 _Projection;

out vec2 vUv;
out vec4 vColor;
out float vEdge;

void main() {
    gl_Position = _Projection * vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb, color.a * opacity);
    vEdge = extra;
}
