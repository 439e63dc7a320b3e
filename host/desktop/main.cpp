/*
 * Sets up the shared heap, then hands the process to the desktop host along with the application's
 * factory.
 */
#include "engine/scene/Application.h"
#include "host/desktop/DesktopHost.h"
#include "host/services/Memory.h"

int main(int argc, char** argv) {
    host::shareOneHeap();
    return host::DesktopHost::main(argc, argv, engine::createApplication);
}
