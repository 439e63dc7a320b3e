#include "engine/scene/Application.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    return host::DesktopHost::main(argc, argv, engine::createApplication);
}
