#version 300 es
// A jigsaw piece cut from the picture by its mask cell. The mask's red is the signed distance to the outline (0 lies 8
// units outside, 1 lies 8 inside) and its green the bevel's light. A piece grows by half a unit before its edge is
// smoothed over one pixel, so neighbours leave no gap at any zoom. The same shader serves the piece, its shine and
// its see-through material; each sets the values that the others leave at 1.

precision highp float;

uniform sampler2D _MainTex;   // The mask sheet.
uniform sampler2D _ImageTex;  // The picture.
uniform float _Saturation;
uniform float _Brightness;
uniform float _Contrast;
uniform float _Shineness;    // 1 is plain; more brightens the piece.
uniform float _Transparent;  // 1 is opaque.
uniform float _Bevel;        // 1 draws the bevel's light and shade, 0 leaves the picture bare.

in highp vec2 vMaskUv;
in highp vec2 vPictureUv;
in highp vec2 vMaskUnits;
in float vOpacity;

out vec4 fragColor;

vec3 Adjust(vec3 color) {
    color *= _Brightness;
    float luminance = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(luminance), color, _Saturation);
    return clamp((color - 0.5) * _Contrast + 0.5, 0.0, 1.0);
}

void main() {
    vec2 mask = texture(_MainTex, vMaskUv).rg;
    float depth = mask.r * 16.0 - 8.0;
    float unitsPerPixel = max(length(vec2(dFdx(vMaskUnits.x), dFdy(vMaskUnits.x))), 1e-4);
    float alpha = clamp((depth + 0.5) / unitsPerPixel + 1.0, 0.0, 1.0);
    if (alpha <= 0.0) discard;
    vec3 color = Adjust(texture(_ImageTex, vPictureUv).rgb);
    float light = (mask.g * 2.0 - 1.0) * _Bevel;
    color = mix(color, vec3(step(0.0, light)), abs(light));
    color = min(color * _Shineness + vec3(_Shineness - 1.0) * 0.6, 1.0);
    alpha *= _Transparent * vOpacity;
    fragColor = vec4(color * alpha, alpha);
}
