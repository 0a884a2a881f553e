#version 300 es
// The other axis of the screen blur: nine taps of a Gaussian along y, spread `_BlurSize` texels apart.

precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _TexelSize;  // 1 / width, 1 / height.
uniform float _BlurSize;

in vec2 vUv;
in vec4 vColor;
in float vExtra;

out vec4 fragColor;

const float WEIGHTS[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);

void main() {
    vec2 stride = vec2(0.0, _TexelSize.y * _BlurSize);
    vec4 sum = texture(_MainTex, vUv) * WEIGHTS[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = stride * float(i);
        sum += (texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset)) * WEIGHTS[i];
    }
    fragColor = sum;
}
