#version 300 es
// Glyphs from the atlas of distance fields, after the plain vertex shader: 0.5 lies on a glyph's outline and more is
// inside. `vExtra` is where the edge is drawn, further out for an outline. The edge is smoothed over one pixel of the
// target, so that text is sharp at whatever scale the canvas is shown.

precision mediump float;

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;  // Premultiplied.
in float vExtra;

out vec4 fragColor;

void main() {
    float distance = texture(_MainTex, vUv).r;
    float smoothing = max(fwidth(distance) * 0.5, 1.0 / 255.0);
    fragColor = vColor * smoothstep(vExtra - smoothing, vExtra + smoothing, distance);
}
