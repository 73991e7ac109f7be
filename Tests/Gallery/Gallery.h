#pragma once
// The gallery: every built screen, rendered to PNG so a reviewer can look at them all. Each library adds its
// screens from a file of its own here (<Library>Gallery.cpp) with a static `gallery::Registrar`; the program
// shows each in a fresh phone-sized key window, lets `stage` bring it into the state worth seeing (an alert
// up, a row selected) and writes <name>.png.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallery {

struct Screen {
    std::string name;    // the PNG's stem: lower-case words joined by '-', library first ("vluikit-alert")
    std::string library; // for --only and the listing
    std::function<std::shared_ptr<ui::ViewController>()> make;
    // Runs once the window shows the screen, before the picture; may present, tap or scroll.
    std::function<void(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&)> stage;
    bool landscape = false; // shown on the phone held sideways (landscape-only screens)
};

void add(Screen screen);
// Sorted by name.
[[nodiscard]] std::vector<Screen> screens();

struct Registrar {
    explicit Registrar(Screen screen) { add(std::move(screen)); }
};

// Lets the main queue run what was posted to it and animations finish.
void settle();

} // namespace gallery
