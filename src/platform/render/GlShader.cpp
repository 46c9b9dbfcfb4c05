/*
 * Compiles a vertex and a fragment source, links them and wraps the program in an object that
 * deletes it when destroyed. A failure at any step deletes the GL objects made so far, returns
 * null and reports the program's name, the failed step and the driver's log.
 */
#include "platform/render/GlShader.h"

#include <vector>

namespace rl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero. When there is no log, the one zeroed byte
    // still makes a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<GlShader> GlShader::create(const std::string& name, const char* vertexSource,
                                           const char* fragmentSource, std::string& error) {
    std::string detail;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, detail);
    if (vs == 0) {
        error = name + " vertex shader: " + detail;
        return nullptr;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, detail);
    if (fs == 0) {
        glDeleteShader(vs);
        error = name + " fragment shader: " + detail;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion and go with the program, so neither the link
    // failure below nor the destructor has to free them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = name + " link: " + infoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlShader>(new GlShader(program));
}

GlShader::~GlShader() { glDeleteProgram(program_); }

} // namespace rl
