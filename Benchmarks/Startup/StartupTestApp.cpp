// The toolkit's test app started as a program would be. It reports when its own static initialisers began,
// when main began, and when its first frame (the window laid out and drawn, headless, into a bitmap at the
// screen's scale) was done; then it exits.

#include "StartupInitProbe.h"
#include "TestApp.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Screen.h"

int main() {
    startup::report("main", startup::monotonicNanoseconds());
    render::ViewRenderer::registerLibraryHooks();
    auto app = testapp::TestApp::launch();
    app.window->layoutWindowIfNeeded();
    const auto frame = render::ViewRenderer::renderBitmap(app.window, ui::Screen::mainScreen()->scale());
    if (!frame || frame->pixels.empty()) {
        return 1;
    }
    startup::report("frame", startup::monotonicNanoseconds());
    return 0;
}
