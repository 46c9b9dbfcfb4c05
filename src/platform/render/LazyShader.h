#pragma once
// A GLSL program compiled when first needed, or earlier between frames
// (prepare()): the start-up frame draws only the interface, so the world's
// programs need not hold it up. A program that fails is logged once and
// stays missing; the passes that use it are skipped.
#include <memory>
#include <string>

#include "platform/render/GlShader.h"

namespace rl {

class LazyShader {
public:
    LazyShader(std::string name, std::string vertexSource, std::string fragmentSource);

    // Compiles on the first call; null when the program failed.
    const GlShader* get();
    // Compiles now if that has not been tried; true when it was tried now.
    bool prepare();

private:
    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::unique_ptr<GlShader> program_;
    bool tried_ = false;
};

} // namespace rl
