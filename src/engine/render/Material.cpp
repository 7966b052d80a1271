/*
 * Builds a material from YAML data and stores its named properties by kind. A file and inline data
 * both end in Read, which passes names that begin with an underscore on to ReadProperty, and that
 * stores through the public setters. Each stored change renews the edition, whose number Look
 * gives out.
 */
#include "engine/render/Material.h"

#include "engine/base/Errors.h"
#include "engine/render/Picture.h"

namespace Ruridid {

Material::Material(const AssetFile& file) {
    Read(Data::Parse(file.Read(), file.address));
}

std::shared_ptr<Material> Material::FromData(const Data& data) {
    const auto material = std::make_shared<Material>();
    material->Read(data);
    return material;
}

void Material::Read(const Data& data) {
    for (const auto& [name, value] : data.Entries()) {
        if (name == "shader") {
            _shader = Shader::Find(value.Text());
            _edition.Renew();
            if (!_shader)
                value.Fail("there is no shader '" + value.Text() + "'");
        } else if (name == "blend") {
            blend = ReadAs<Blend>(value);
        } else if (name == "repeat") {
            repeat = value.AsBool();
        } else if (name.starts_with('_')) {
            ReadProperty(name, value);
        } else {
            value.Fail("a material has no field '" + name + "' (it has: shader, blend, repeat and _Properties)");
        }
    }
}

void Material::ReadProperty(const std::string& name, const Data& value) {
    // A scalar is a colour when its text parses as one, a list when it has items and the first is
    // not a number. So [1, 0, 0, 1] goes on to be a vector, unless it is named "_Color".
    const bool isColor = value.IsScalar() ? Color::Parse(value.Text()).has_value()
                                          : !value.Items().empty() && !value.Items().front().IsNumber();
    if (isColor || name == kColor) {
        SetColor(name, ReadAs<Color>(value));
    } else if (value.IsNumber() || value.IsList()) {
        SetVector(name, ReadAs<Vec4>(value));
    } else if (const auto picture = ReadAs<std::shared_ptr<Picture>>(value)) {
        // A null picture never gets here, so its property stays unset.
        SetTexture(name, picture->GetTexture());
        _pictures.push_back(picture);
    }
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    return found == _vectors.end() ? Vec4() : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // An existing entry is left as it was by try_emplace, so the old value can be compared:
    // setting an equal one returns before the edition is renewed.
    if (const auto [at, added] = _vectors.try_emplace(std::string(name), value); !added) {
        if (at->second == value)
            return;
        at->second = value;
    }
    _edition.Renew();
}

Mat4 Material::GetMatrix(std::string_view name) const {
    const auto found = _matrices.find(name);
    return found == _matrices.end() ? Mat4(1) : found->second;
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
    if (const auto [at, added] = _matrices.try_emplace(std::string(name), value); !added) {
        if (at->second == value)
            return;
        at->second = value;
    }
    _edition.Renew();
}

Color Material::GetColor(std::string_view name) const {
    // Colours share the map of vectors, so after SetFloat(name, 0.5) this gives (0.5, 0, 0, 0).
    const auto found = _vectors.find(name);
    return found == _vectors.end() ? Color()
                                   : Color{found->second.r, found->second.g, found->second.b, found->second.a};
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view name) const {
    // Static, because a reference to it is returned.
    static const std::shared_ptr<Texture> none;
    const auto found = _textures.find(name);
    return found == _textures.end() ? none : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // Unlike the other setters, this renews the edition even when the texture is the same.
    _textures[std::string(name)] = std::move(texture);
    _edition.Renew();
}

} // namespace Ruridid
