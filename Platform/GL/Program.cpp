#include "GL/Program.h"

#include <GLES2/gl2.h>

#include <vector>

namespace gl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum type, std::string_view source, std::string* error) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        if (error) {
            *error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + infoLog(shader, false);
        }
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string* error) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) {
            *error = "link: " + infoLog(program_, true);
        }
        glDeleteProgram(program_);
        program_ = 0;
    }
}

Program::~Program() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

void Program::use() const {
    glUseProgram(program_);
}

int Program::attribute(const char* name) const {
    return glGetAttribLocation(program_, name);
}

int Program::uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

} // namespace gl
