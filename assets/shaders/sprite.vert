#version 300 es
// The plain vertex shader: world positions to the target, colours premultiplied on the way.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;  // Straight alpha.
layout(location = 3) in float opacity;
layout(location = 4) in float extra;

// Scale and offset from world pixels to clip space.
uniform vec4 _WorldToClip;

out vec2 vUv;
out vec4 vColor;  // Premultiplied, with the canvas groups' opacity.
out float vExtra;

void main() {
    gl_Position = vec4(position * _WorldToClip.xy + _WorldToClip.zw, 0.0, 1.0);
    vUv = uv;
    float alpha = color.a * opacity;
    vColor = vec4(color.rgb * alpha, alpha);
    vExtra = extra;
}
