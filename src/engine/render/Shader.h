#pragma once

#include <memory>
#include <string>

namespace Ruridid {

/// GLSL ES 3.00 text that defines `vec4 Shade()`, a fragment's premultiplied colour. It may use `uv`, `tint` (the
/// premultiplied vertex colour), `world` (its position), `_MainTex` and `Sample(sampler, at)`, and declare float, vec2
/// to vec4, mat4 and sampler2D uniforms, which a material fills by name. One that the material leaves out is zero, or a
/// white texture.
struct Shader {
    /// Shaders of one name are taken to be the same.
    std::string name;
    std::string source;
    /// Set when the shader is known to shade nothing where the tint is nothing, as in a fade's first frame: then
    /// what it draws with no colour can be left out.
    bool nothingWithoutTint = false;

    /// A built-in shader, or else the asset "shaders/NAME.glsl". Null if there is neither.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    /// True when the source's `Shade()` returns the tint times other factors, none of which can be unbounded: then a
    /// tint of nothing shades nothing. Anything it cannot be sure of is false.
    static bool ShadesNothingWithoutTint(std::string_view source);
};

} // namespace Ruridid
