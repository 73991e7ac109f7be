#pragma once
// An OpenGL ES 2.0 context made through EGL. Without a display it uses Mesa's surfaceless platform (or a
// 1x1 pbuffer on the default display), so drawing goes to framebuffers of our own (gl::Framebuffer).
// A context is used on one thread at a time; the seat views use it on the main thread only.

#include <memory>
#include <string>

namespace gl {

class Context {
public:
    // A new context, or nullptr with the reason in `error` (no EGL display, no ES 2 configuration, ...).
    [[nodiscard]] static std::shared_ptr<Context> create(std::string* error = nullptr);
    // Why the last create() failed on this machine, for messages; empty after a success.
    [[nodiscard]] static std::string lastError();

    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Makes this context current on the calling thread; false when EGL refuses.
    bool makeCurrent();
    [[nodiscard]] bool isCurrent() const;
    // The current context of the calling thread, if it is one of ours.
    [[nodiscard]] static Context* current();
    // Waits until every command given to this context has run.
    void finish();

    // "OpenGL ES 3.2 Mesa ..." and "llvmpipe ..." as the driver reports them.
    [[nodiscard]] std::string versionString();
    [[nodiscard]] std::string rendererString();

private:
    struct Impl;
    explicit Context(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace gl
