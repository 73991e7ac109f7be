// The process entry of the application.

#include "Source/Entry/VLApplicationMain.h"

int main(int argc, char** argv) {
    return VLProcessEntry::main(argc, argv);
}
