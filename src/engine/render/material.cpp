/*
 * Stores a material's passes and named values, and takes a new version on each set, even to an
 * equal value.
 */
#include "engine/render/material.h"

#include "engine/render/versions.h"

Material::Material(std::vector<std::string> shaderPasses) : passes(std::move(shaderPasses)), version(NextVersion()) {}

float Material::GetFloat(const std::string& name) const {
    const auto found = properties.find(name);
    if (found == properties.end()) return 0;
    const float* value = std::get_if<float>(&found->second);
    // A property that holds a vector or a texture also reads as 0.
    return value ? *value : 0;
}

void Material::Set(const std::string& name, Value value) {
    properties[name] = std::move(value);
    version = NextVersion();
}
