#pragma once
// A linked shader program of the current context, from vertex and fragment source.

#include <string>
#include <string_view>

namespace gl {

class Program {
public:
    // isValid() false with the compiler's or linker's log in `error` when the sources do not build.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string* error = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] bool isValid() const { return program_ != 0; }
    [[nodiscard]] unsigned id() const { return program_; }
    void use() const;
    [[nodiscard]] int attribute(const char* name) const;
    [[nodiscard]] int uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

} // namespace gl
