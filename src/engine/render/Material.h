#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Edition.h"
#include "engine/render/Shader.h"

namespace Ruridid {

class Texture;

enum class Blend { Normal, Add, Multiply };
BOOST_DESCRIBE_ENUM(Blend, Normal, Add, Multiply)

/// A shader, a way of blending and named properties. In data it is the address of a YAML file, shared by all who name
/// it, or the same map inline: `{shader: scroll, blend: add, _Color: gold, _Amount: 0.5, _Pattern1: cave/stripes}`.
/// Whatever the shader, "_Color" tints, and "_MainTex" is the texture of a renderer that has no picture.
class Material : public Asset {
public:
    static constexpr std::string_view kExtensions = ".yaml";
    static constexpr std::string_view kColor = "_Color", kMainTexture = "_MainTex";

    /// Without a shader, it draws like a plain sprite.
    explicit Material(std::shared_ptr<const Shader> shader = {}) : _shader(std::move(shader)) {}
    explicit Material(const AssetFile& file);
    static std::shared_ptr<Material> FromData(const Data& data);

    const Shader* GetShader() const { return _shader.get(); }
    /// True when it can share a draw call with plain sprites.
    bool IsPlain() const { return !_shader && blend != Blend::Multiply && !repeat; }

    // A property that was never set reads as zero, white, the identity or null.
    bool HasNumber(std::string_view name) const { return _vectors.contains(name); }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Mat4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Mat4& value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return _textures; }
    /// Tells this material with these properties from every other; its textures' own changes are not counted.
    uint64_t Look() const { return _edition.Value(); }

    Blend blend = Blend::Normal;
    /// Its textures, and the renderer's, wrap round at their edges.
    bool repeat = false;

private:
    void Read(const Data& data);
    void ReadProperty(const std::string& name, const Data& value);

    std::shared_ptr<const Shader> _shader;
    std::map<std::string, Vec4, std::less<>> _vectors;
    std::map<std::string, Mat4, std::less<>> _matrices;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    /// Holding the pictures that data named lets others who load them share their textures.
    std::vector<std::shared_ptr<Asset>> _pictures;
    Edition _edition;
};

} // namespace Ruridid
