// The picture's shape, filled with _Pattern, which repeats _Tiling times in a unit of the object's own space. Wants
// `repeat: true` and a TovuSpriteMaterialTextureTransform.
uniform sampler2D _Pattern;
uniform mat4 _TextureTransform;
uniform float _Tiling;

vec4 Shade() {
    return Sample(_Pattern, (_TextureTransform * vec4(world, 1.0)).xy * _Tiling) * Sample(_MainTex, uv).a * tint;
}
