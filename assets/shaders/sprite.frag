#version 300 es
// Draws sprites and text, and copies targets.
// Every fragment shader is given these inputs; colours have premultiplied alpha.
// A "uniform float" is a material parameter of that name.
precision highp float;

uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    color = texture(picture, uv) * tint;
}
