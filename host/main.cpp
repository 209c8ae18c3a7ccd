#include <csignal>

#include "host/HostMain.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    // A write past a file-size limit (ulimit -f) then fails with EFBIG, which the save, the scene dump and
    // the screenshot report like any failed write, instead of the signal killing the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
    // Pictures of a few hundred kilobytes and more get pages of their own, so that freeing one (a sheet's
    // pixels once uploaded or once its masks are made) gives the memory back at once; glibc would otherwise
    // raise this bound after the first such free and keep freed pictures in its heaps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return host::runMain(argc, argv);
}
