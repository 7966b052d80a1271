#include "engine/render/Shader.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Ruridid {
namespace {

TEST(ShaderTest, OnlyAShaderThatScalesByTheTintIsTakenToShadeNothingWithoutIt) {
    const std::pair<const char*, bool> sources[] = {
        {"vec4 Shade() { return tint * Sample(_MainTex, uv * vec2(_Aspect, 1.0) * _Rows + _Offset.xy); }", true},
        {"vec4 Shade() { return Sample(_MainTex, uv).a * tint; }", true},
        {"// A tile.\nvec4 Shade() { vec4 c = Sample(_MainTex, uv); /* then */ return c * tint; }", true},
        // What is added, divided or chosen may be something without the tint.
        {"vec4 Shade() { return tint * Sample(_MainTex, uv) + vec4(0.1); }", false},
        {"vec4 Shade() { return Sample(_A, uv) * (1.0 - tint.a) + Sample(_MainTex, uv) * tint; }", false},
        {"vec4 Shade() { return tint * Sample(_MainTex, uv) / _Scale; }", false},
        {"vec4 Shade() { return _On > 0.5 ? tint : vec4(1.0); }", false},
        {"vec4 Shade() { return tint * pow(Sample(_MainTex, uv), vec4(_Power)); }", false},
        // The tint's own parts, or a tint of the shader's own.
        {"vec4 Shade() { return Sample(_MainTex, uv) * tint.a; }", false},
        {"vec4 Shade() { vec4 tint = vec4(1.0); return tint * Sample(_MainTex, uv); }", false},
        // More than one way out, or none.
        {"vec4 Shade() { if (uv.x > 0.5) return vec4(1.0); return tint; }", false},
        {"vec4 Shade() { fragment = vec4(1.0); }", false},
    };
    for (const auto& [source, expected] : sources)
        EXPECT_EQ(Shader::ShadesNothingWithoutTint(source), expected) << source;
}

TEST(ShaderTest, TheShadersThatDrawWithoutTheTintAreToldApart) {
    // A picture that shows where the tint's alpha has been wiped off, or fur bent by it, draws without it.
    for (const auto& [name, expected] : {std::pair{"scroll", true}, {"grey", true}, {"uncover", false}})
        EXPECT_EQ(Shader::Find(name)->nothingWithoutTint, expected) << name;
    for (const auto& [name, expected] :
         {std::pair{"tile", true}, {"palette", true}, {"erase", false}, {"fur", false}}) {
        std::ifstream file(std::string("content/shaders/") + name + ".glsl");
        ASSERT_TRUE(file) << name;
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(Shader::ShadesNothingWithoutTint(text.str()), expected) << name;
    }
}

} // namespace
} // namespace Ruridid
