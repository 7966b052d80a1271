#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

#include <cctype>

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
    std::shared_ptr<Shader> shader;
    for (const auto& [builtInName, source] : kBuiltIn)
        if (builtInName == name)
            shader = std::make_shared<Shader>(std::string(name), std::string(source));
    if (!shader)
        if (const AssetFile* file = Assets::Current().Find("shaders/" + std::string(name) + ".glsl"))
            shader = std::make_shared<Shader>(file->address, file->Read());
    if (shader)
        shader->nothingWithoutTint = ShadesNothingWithoutTint(shader->source);
    return shader;
}

bool Shader::ShadesNothingWithoutTint(std::string_view source) {
    std::string code;
    for (size_t i = 0; i < source.size();) {
        if (source.substr(i, 2) == "//") {
            i = std::min(source.find('\n', i), source.size());
        } else if (source.substr(i, 2) == "/*") {
            const size_t end = source.find("*/", i + 2);
            i = end == std::string_view::npos ? source.size() : end + 2;
            code += ' ';
        } else {
            code += source[i++];
        }
    }
    // What could make a factor unbounded, which times nothing is not nothing.
    for (const char* unbounded : {"/", "log", "pow", "sqrt", "exp", "tan", "normalize", "inverse"})
        if (code.find(unbounded) != std::string::npos)
            return false;
    const size_t first = code.find("return");
    if (first == std::string::npos || code.find("return", first + 1) != std::string::npos)
        return false;
    const size_t end = code.find(';', first);
    if (end == std::string::npos)
        return false;
    const std::string_view returned = std::string_view(code).substr(first + 6, end - first - 6);
    // A product at the outermost level, one of whose factors is the tint itself.
    const auto trimmed = [](std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        return text;
    };
    bool tinted = false;
    int depth = 0;
    size_t factor = 0;
    for (size_t i = 0; i <= returned.size(); ++i) {
        const char c = i < returned.size() ? returned[i] : '*';
        if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (depth == 0 && c == '*') {
            tinted = tinted || trimmed(returned.substr(factor, i - factor)) == "tint";
            factor = i + 1;
        } else if (depth == 0 && std::string_view("+-?:,=<>!&|^%").find(c) != std::string_view::npos)
            return false;
    }
    // Nothing else in it may name the tint, nor take its name.
    const size_t named = code.find("tint");
    return tinted && depth == 0 && code.find("tint", named + 1) == std::string::npos;
}

} // namespace Ruridid
