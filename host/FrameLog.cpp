/*
 * Writes frame timings as text to a file that the object owns and closes; lines are dropped unless
 * open() succeeded.
 */
#include "host/FrameLog.h"

#include <cerrno>
#include <cstring>

namespace host {

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

bool FrameLog::open(const std::string& path, std::string& error) {
    // Opening again closes the earlier file first, so its handle does not leak.
    if (file_) std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = std::strerror(errno);
        return false;
    }
    std::fputs("# frame work_ms since_present_ms\n", file_);
    return true;
}

void FrameLog::write(long frame, double workMs, double sincePresentMs) {
    if (!file_) return;
    if (sincePresentMs < 0)
        std::fprintf(file_, "%ld %.3f -\n", frame, workMs);
    else
        std::fprintf(file_, "%ld %.3f %.3f\n", frame, workMs, sincePresentMs);
}

} // namespace host
