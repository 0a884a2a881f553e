/*
 * Turns a pass name into a linked GL program and keeps it while the same context is current. `Get`
 * looks in a static map first; on a miss it reads the two source texts, compiles and links them,
 * and stores the result. A source that is absent or broken throws `AssetError` before anything is
 * stored, so the next `Get` for that pass tries again. `Use` and `Uniform` then work on the stored
 * GL name.
 */
#include "engine/render/shader_program.h"

#include <fmt/core.h>

#include "engine/faults.h"
#include "engine/render/gl_context.h"
#include "platform/files.h"

namespace {

constexpr const char* SHADER_FOLDER = "shaders";
constexpr const char* PLAIN_VERTEX_SHADER = "sprite";

struct Source {
    std::string file;  // As the package names it, for messages.
    std::string text;
};

std::optional<Source> ReadSource(const std::string& pass, const char* ending) {
    const std::string file = fmt::format("{}/{}.{}", SHADER_FOLDER, pass, ending);
    auto text = Files::ReadIfExists(Files::Join(Files::PackageDir(), file));
    if (!text) return std::nullopt;
    return Source{file, std::move(*text)};
}

std::string InfoLog(unsigned object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the closing null in the length, so the string has room for it and the loop below
    // trims it. A length of 0 still gets one byte, and the log comes out empty.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

unsigned Compile(GLenum stage, const Source& source) {
    const unsigned shader = glCreateShader(stage);
    const char* text = source.text.c_str();
    const auto length = static_cast<GLint>(source.text.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw AssetError(fmt::format("The shader {} does not compile: {}", source.file, log));
    }
    return shader;
}

}  // namespace

ShaderProgram& ShaderProgram::Get(const std::string& pass) {
    // Programs of a context that has gone are dropped without deleting their names.
    static std::map<std::string, std::unique_ptr<ShaderProgram>> programs;
    static int programsContext = 0;
    if (programsContext != GlContext::Current()) {
        // Must run while the old programs' context differs from the current one: their destructors
        // then leave GL alone.
        programs.clear();
        programsContext = GlContext::Current();
    }
    if (auto found = programs.find(pass); found != programs.end()) return *found->second;

    const auto fragment = ReadSource(pass, "frag");
    if (!fragment) throw AssetError(fmt::format("There is no shader {}/{}.frag", SHADER_FOLDER, pass));
    auto vertex = ReadSource(pass, "vert");
    if (!vertex) vertex = ReadSource(PLAIN_VERTEX_SHADER, "vert");
    if (!vertex) throw AssetError(fmt::format("There is no shader {}/{}.vert", SHADER_FOLDER, PLAIN_VERTEX_SHADER));

    const unsigned vertexShader = Compile(GL_VERTEX_SHADER, *vertex);
    unsigned fragmentShader = 0;
    try {
        fragmentShader = Compile(GL_FRAGMENT_SHADER, *fragment);
    } catch (...) {
        // `Compile` has freed the shader that failed, but the vertex shader is known only here.
        glDeleteShader(vertexShader);
        throw;
    }
    const unsigned program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so these live on until the program is
    // deleted, and no failure path below has to free them.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw AssetError(fmt::format("The shaders {} and {} do not link: {}", vertex->file, fragment->file, log));
    }
    auto made = std::unique_ptr<ShaderProgram>(new ShaderProgram(program, programsContext));
    // The map holds pointers, so the reference stays good as passes are added, until a change of
    // context clears the map.
    return *programs.emplace(pass, std::move(made)).first->second;
}

ShaderProgram::~ShaderProgram() {
    // Another context may use the same number for a program of its own, which this call would
    // delete.
    if (context == GlContext::Current()) glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Uniform(const std::string& name) {
    if (auto found = uniforms.find(name); found != uniforms.end()) return found->second;
    const int location = glGetUniformLocation(program, name.c_str());
    // A location of -1 is kept too, so an unused name is looked up in GL only once.
    uniforms.emplace(name, location);
    return location;
}
