#version 300 es
// Glyphs from the atlas of distance fields: 0.5 lies on the outline, more is inside. An outline is the same glyph
// with its edge further out. The edge is smoothed over one screen pixel, so text is sharp at any scale.

precision mediump float;

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
in float vEdge;

out vec4 fragColor;

void main() {
    float distance = texture(_MainTex, vUv).r;
    float smoothing = max(fwidth(distance) * 0.5, 1.0 / 255.0);
    float coverage = smoothstep(vEdge - smoothing, vEdge + smoothing, distance);
    float alpha = vColor.a * coverage;
    fragColor = vec4(vColor.rgb * alpha, alpha);
}
