#version 300 es
// A block of a piece that fits nowhere, and the board at the end of a game: the picture in dimmed greys.

precision mediump float;

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
in float vExtra;

out vec4 fragColor;

void main() {
    vec4 texel = texture(_MainTex, vUv) * vColor;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114)) * 0.8;
    fragColor = vec4(vec3(grey), texel.a);
}
