#version 300 es
// A jigsaw piece: its quad shows one cell of the mask sheet and the part of the picture around its home cell. The
// vertex colour is data, not a colour: red and green name the mask cell, blue and alpha the piece's home column and
// row, so that every piece shares one material and the board draws in one batch.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float opacity;
layout(location = 4) in float extra;

uniform vec4 _WorldToClip;
uniform vec4 _MaskCount;  // Sheet cells across and up, then board pieces across and up.
uniform vec4 _MaskSize;   // A mask cell's side in mask units, then the side of a piece's body in them.

out highp vec2 vMaskUv;
out highp vec2 vPictureUv;
out highp vec2 vMaskUnits;  // Where the fragment lies in the cell, in mask units, to measure the edge's sharpness.
out float vOpacity;

void main() {
    gl_Position = vec4(position * _WorldToClip.xy + _WorldToClip.zw, 0.0, 1.0);
    // Across the quad from its bottom left, y up, whichever way the sprite's rows run.
    vec2 local = vec2(uv.x, 1.0 - uv.y);
    vec4 data = floor(color * 255.0 + 0.5);
    vec2 cell = data.rg;
    vec2 home = data.ba;
    // The sheet's first row is its bottom row, and textures count rows from the top.
    vec2 sheet = (cell + local) / _MaskCount.xy;
    vMaskUv = vec2(sheet.x, 1.0 - sheet.y);
    // The quad reaches past the body by the tab margins: it spans cell / body cells of the picture.
    vec2 cellsAcross = _MaskSize.xy / _MaskSize.zw;
    vec2 picture = (home + 0.5 + (local - 0.5) * cellsAcross) / _MaskCount.zw;
    vPictureUv = vec2(picture.x, 1.0 - picture.y);
    vMaskUnits = local * _MaskSize.xy;
    vOpacity = opacity;
}
