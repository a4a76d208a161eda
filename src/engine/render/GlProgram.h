#pragma once
// A linked GLSL ES 3.00 program and its uniform locations. Needs a current GL context.

#include <string>
#include <unordered_map>

namespace eng {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false and fills `error` with the driver's log.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const;
    int uniform(const char* name);
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace eng
