#version 300 es
// Draws a sprite renderer while one of its material floats is not 0.
precision highp float;

// Where a diagonal band of light lies: just off the bottom left at 0, just off the top right at 1.
uniform float _ShineLocation;
// The share of the sprite that is cut off at the top.
uniform float _ClipUvUp;

uniform sampler2D picture;
// The sprite's bottom left corner (xy) and extent (zw) in the texture.
uniform vec4 region;
in vec2 uv;
in vec4 tint;
out vec4 color;

const float kShineHalfWidth = 0.12;
const float kShineStrength = 0.7;

void main() {
    vec2 across = (uv - region.xy) / region.zw;
    float centre = mix(-kShineHalfWidth, 1.0 + kShineHalfWidth, _ShineLocation);
    float offset = abs((across.x + across.y) * 0.5 - centre) / kShineHalfWidth;
    float shine = kShineStrength * (1.0 - smoothstep(0.4, 1.0, offset));

    color = texture(picture, uv) * tint;
    color.rgb = mix(color.rgb, color.aaa, shine);
    color *= step(across.y, 1.0 - _ClipUvUp);
}
