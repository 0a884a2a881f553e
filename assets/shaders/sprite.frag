#version 300 es
// The plain fragment shader: the premultiplied texture times the vertex colour.

precision mediump float;

uniform sampler2D _MainTex;

in vec2 vUv;
in vec4 vColor;
in float vExtra;

out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
