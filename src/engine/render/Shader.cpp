#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

namespace Ruridid {
namespace {

constexpr std::pair<std::string_view, std::string_view> kBuiltIn[] = {
    // The picture slides by an offset. Wants `repeat: true`.
    {"scroll", R"(
uniform vec4 _UVOffset;
vec4 Shade() { return Sample(_MainTex, uv + _UVOffset.xy) * tint; })"},

    // The picture's shape, filled with the tint.
    {"silhouette", "vec4 Shade() { return Sample(_MainTex, uv).a * tint; }"},

    // The picture without its colours, for what is locked.
    {"grey", R"(
vec4 Shade() {
    vec4 color = Sample(_MainTex, uv);
    return vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.a) * tint;
})"},

    // Another texture, cut to the picture's shape.
    {"cut-out", R"(
uniform sampler2D _Texture;
vec4 Shade() { return Sample(_Texture, uv) * Sample(_MainTex, uv).a * tint; })"},

    // A picture that shows where the vertices' alpha has been wiped off, over their colour elsewhere.
    {"uncover", R"(
uniform sampler2D _ImageTexture;
vec4 Shade() { return Sample(_ImageTexture, uv) * (1.0 - tint.a) + Sample(_MainTex, uv) * tint; })"},
};

} // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    for (const auto& [builtInName, source] : kBuiltIn)
        if (builtInName == name)
            return std::make_shared<Shader>(std::string(name), std::string(source));
    const AssetFile* file = Assets::Current().Find("shaders/" + std::string(name) + ".glsl");
    return file ? std::make_shared<Shader>(file->address, file->Read()) : nullptr;
}

} // namespace Ruridid
