#version 300 es
// A piece of the level's stamp. The vertex colour's blue channel is the piece's shine, not a colour: 0.5 is plain,
// above it the piece lights up towards white, below it darkens. Red and green tint as usual; alpha is the opacity.

precision mediump float;

uniform sampler2D _MainTex;  // The stamp, premultiplied; the piece's sprite is its ninth.

in vec2 vUv;
in vec4 vColor;  // Premultiplied.
in float vExtra;

out vec4 fragColor;

void main() {
    vec4 texel = texture(_MainTex, vUv);
    float alpha = vColor.a;
    vec3 straight = alpha > 0.0 ? vColor.rgb / alpha : vec3(1.0, 1.0, 0.5);
    float shine = straight.b;
    vec3 color = texel.rgb * vec3(straight.r, straight.g, 1.0);
    if (shine >= 0.5) {
        color = mix(color, vec3(texel.a), (shine - 0.5) * 1.2);
    } else {
        color *= shine * 2.0;
    }
    fragColor = vec4(color, texel.a) * alpha;
}
