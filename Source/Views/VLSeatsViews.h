#pragma once
// The interface files of the seats screen's cells and views, the sort sheet and chooser rows, the event
// info cells, the web redirection prompt and the seat picker tiles: registered by class, once per process
// (and again after a test reset).

namespace VLSeatsViews {
void registerInterfaceFiles();
}
