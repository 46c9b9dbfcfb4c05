#pragma once
// A linked GLSL program. Needs a current GL context for its whole life.
#include <memory>
#include <string>

#include <GLES3/gl3.h>

namespace rl {

class GlShader {
public:
    // Null and the compiler's log in `error` when compiling or linking fails.
    static std::unique_ptr<GlShader> create(const std::string& name, const char* vertexSource,
                                            const char* fragmentSource, std::string& error);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    explicit GlShader(GLuint program) : program_(program) {}
    GLuint program_ = 0;
};

} // namespace rl
