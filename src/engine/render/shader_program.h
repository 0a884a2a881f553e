#pragma once

#include <map>
#include <memory>
#include <string>

/// A compiled pass of a material: "shaders/<pass>.frag" after "shaders/<pass>.vert", or after "shaders/sprite.vert"
/// when the pass has no vertex shader of its own. Each is compiled once a context; a broken one is an `AssetError`
/// that names its file.
class ShaderProgram {
public:
    /// Vertex attributes, at the locations that every vertex shader declares.
    enum Attribute : unsigned { POSITION = 0, UV = 1, COLOR = 2, OPACITY = 3, EXTRA = 4 };

    static ShaderProgram& Get(const std::string& pass);

    ShaderProgram(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    /// -1 for a uniform that the shaders do not use.
    int Uniform(const std::string& name);

private:
    ShaderProgram(unsigned programName, int madeInContext) : program(programName), context(madeInContext) {}

    unsigned program;
    int context;
    std::map<std::string, int> uniforms;
};
