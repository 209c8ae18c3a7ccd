#include "host/HostMain.h"

int main(int argc, char** argv) {
    return host::runMain(argc, argv);
}
