/*
 * Builds a shader program on first request: get() goes through prepare(), which makes a single
 * attempt and keeps the result.
 */
#include "platform/render/LazyShader.h"

#include "platform/engine/Log.h"

namespace rl {

LazyShader::LazyShader(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)), vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

const GlShader* LazyShader::get() {
    prepare();
    return program_.get();
}

bool LazyShader::prepare() {
    // A failure counts as tried too, so a broken program is not compiled and logged again each
    // frame.
    if (tried_) return false;
    tried_ = true;
    std::string error;
    program_ = GlShader::create(name_, vertexSource_.c_str(), fragmentSource_.c_str(), error);
    if (!program_) logLine("render: " + error + " (what it draws is left out)");
    return true;
}

} // namespace rl
