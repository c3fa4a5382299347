#version 300 es
// An unsharp mask: adds to each pixel its difference from a blurred copy.
precision highp float;

uniform float _Amount;
// In pixels. At 1 the four bilinear samples make an exact 3x3 binomial blur.
uniform float _Radius;

uniform sampler2D picture;
in vec2 uv;
out vec4 color;

void main() {
    vec2 reach = 0.5 * _Radius / vec2(textureSize(picture, 0));
    vec2 mirrored = vec2(reach.x, -reach.y);
    vec3 sharp = texelFetch(picture, ivec2(uv * vec2(textureSize(picture, 0))), 0).rgb;
    vec3 blurred = 0.25 * (texture(picture, uv + reach).rgb + texture(picture, uv - reach).rgb +
                           texture(picture, uv + mirrored).rgb + texture(picture, uv - mirrored).rgb);
    color = vec4(sharp + (sharp - blurred) * _Amount, 1.0);
}
