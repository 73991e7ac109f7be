#include "GL/Context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace gl {
namespace {

thread_local Context* currentContext = nullptr;

std::mutex& errorMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& lastErrorText() {
    static std::string text;
    return text;
}

std::string eglErrorText(const char* step) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s failed (EGL error 0x%04x)", step, static_cast<unsigned>(eglGetError()));
    return buffer;
}

bool hasExtension(const char* list, const char* name) {
    if (!list) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name)) {
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0')) {
            return true;
        }
    }
    return false;
}

// One EGL display per process: initialising is costly and Mesa keeps its state per display anyway.
struct Display {
    EGLDisplay display = EGL_NO_DISPLAY;
    bool surfaceless = false;
    std::string error;
};

const Display& sharedDisplay() {
    static const Display shared = [] {
        Display out;
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            auto getPlatformDisplay =
                reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay) {
                out.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
                out.surfaceless = out.display != EGL_NO_DISPLAY;
            }
        }
        if (out.display == EGL_NO_DISPLAY) {
            out.display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        }
        if (out.display == EGL_NO_DISPLAY) {
            out.error = "no EGL display (neither Mesa's surfaceless platform nor a default display)";
            return out;
        }
        EGLint major = 0;
        EGLint minor = 0;
        if (!eglInitialize(out.display, &major, &minor)) {
            out.error = eglErrorText("eglInitialize");
            out.display = EGL_NO_DISPLAY;
        }
        return out;
    }();
    return shared;
}

} // namespace

struct Context::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE; // a 1x1 pbuffer where the display cannot go without one
};

std::shared_ptr<Context> Context::create(std::string* error) {
    const auto fail = [error](std::string text) -> std::shared_ptr<Context> {
        text = "OpenGL ES 2.0 context unavailable: " + text +
               " (install Mesa's EGL and drivers: libegl-mesa0, libgl1-mesa-dri; see scripts/setup)";
        {
            std::lock_guard lock(errorMutex());
            lastErrorText() = text;
        }
        if (error) {
            *error = std::move(text);
        }
        return nullptr;
    };
    const Display& shared = sharedDisplay();
    if (shared.display == EGL_NO_DISPLAY) {
        return fail(shared.error);
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        return fail(eglErrorText("eglBindAPI"));
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(shared.display, configAttributes, &config, 1, &count) || count < 1) {
        return fail("no EGL configuration renders OpenGL ES 2");
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    auto impl = std::make_unique<Impl>();
    impl->display = shared.display;
    impl->context = eglCreateContext(shared.display, config, EGL_NO_CONTEXT, contextAttributes);
    if (impl->context == EGL_NO_CONTEXT) {
        return fail(eglErrorText("eglCreateContext"));
    }
    if (!shared.surfaceless) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        impl->surface = eglCreatePbufferSurface(shared.display, config, pbufferAttributes);
        if (impl->surface == EGL_NO_SURFACE) {
            const std::string text = eglErrorText("eglCreatePbufferSurface");
            eglDestroyContext(shared.display, impl->context);
            return fail(text);
        }
    }
    auto context = std::shared_ptr<Context>(new Context(std::move(impl)));
    if (!context->makeCurrent()) {
        return fail(eglErrorText("eglMakeCurrent"));
    }
    std::lock_guard lock(errorMutex());
    lastErrorText().clear();
    return context;
}

std::string Context::lastError() {
    std::lock_guard lock(errorMutex());
    return lastErrorText();
}

Context::Context(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Context::~Context() {
    if (currentContext == this) {
        eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        currentContext = nullptr;
    }
    if (impl_->surface != EGL_NO_SURFACE) {
        eglDestroySurface(impl_->display, impl_->surface);
    }
    eglDestroyContext(impl_->display, impl_->context);
}

bool Context::makeCurrent() {
    if (currentContext == this) {
        return true;
    }
    if (!eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context)) {
        return false;
    }
    currentContext = this;
    return true;
}

bool Context::isCurrent() const {
    return currentContext == this;
}

Context* Context::current() {
    return currentContext;
}

void Context::finish() {
    if (makeCurrent()) {
        glFinish();
    }
}

std::string Context::versionString() {
    makeCurrent();
    const auto* text = glGetString(GL_VERSION);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Context::rendererString() {
    makeCurrent();
    const auto* text = glGetString(GL_RENDERER);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace gl
