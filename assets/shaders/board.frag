#version 300 es
// The hint picture under the pieces. Its quad is larger than the picture by the frame's band, a share of
// 1 - _TexCoordFactor of it; the band shows a soft shade so that the picture's edge reads as a recess in the board.

precision highp float;

uniform sampler2D _MainTex;  // The picture.
uniform float _TexCoordFactor;
uniform float _Saturation;
uniform float _Brightness;
uniform float _Contrast;

in vec2 vUv;
in vec4 vColor;  // Premultiplied; its alpha is the hint level.
in float vExtra;

out vec4 fragColor;

vec3 Adjust(vec3 color) {
    color *= _Brightness;
    float luminance = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(luminance), color, _Saturation);
    return clamp((color - 0.5) * _Contrast + 0.5, 0.0, 1.0);
}

void main() {
    vec2 picture = (vUv - 0.5) / _TexCoordFactor + 0.5;
    vec2 inside = step(vec2(0.0), picture) * step(picture, vec2(1.0));
    if (inside.x * inside.y > 0.0) {
        fragColor = vec4(Adjust(texture(_MainTex, picture).rgb), 1.0) * vColor;
    } else {
        // The band: darkest at the picture's edge, gone at the quad's.
        vec2 out2 = max(max(-picture, picture - 1.0), 0.0);
        float reach = max(out2.x, out2.y) / (0.5 / _TexCoordFactor - 0.5);
        fragColor = vec4(0.0, 0.0, 0.0, 0.22 * (1.0 - reach) * (1.0 - reach));
    }
}
