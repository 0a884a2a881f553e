#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/texture.h"

/// A shader with values for its named properties, shared by all that draw with it. The graphic's own texture is the
/// property "_MainTex".
class Material {
public:
    using Value = std::variant<float, Vec4, TexturePtr>;

    /// Each pass names "shaders/<pass>.frag", which runs after "shaders/<pass>.vert" or else "shaders/sprite.vert".
    explicit Material(std::vector<std::string> shaderPasses);

    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetVector(const std::string& name, Vec4 value) { Set(name, value); }
    void SetTexture(const std::string& name, TexturePtr value) { Set(name, std::move(value)); }

    /// 0 for a property that was never set.
    float GetFloat(const std::string& name) const;

    const std::string& Pass(int index) const { return passes.at(index); }
    const std::map<std::string, Value>& Properties() const { return properties; }

    /// Differs between any two materials, and after any change to one.
    std::uint64_t Version() const { return version; }

private:
    void Set(const std::string& name, Value value);

    std::vector<std::string> passes;
    std::map<std::string, Value> properties;
    std::uint64_t version;
};

using MaterialPtr = std::shared_ptr<Material>;

/// By name, as for `Assets::LoadMaterial`.
void ReadField(const FieldSource& source, MaterialPtr& field);
