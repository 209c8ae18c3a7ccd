#pragma once
// The frame log of a window run (--frame-log FILE): one line per frame, "FRAME WORK_MS SINCE_PRESENT_MS", under
// a header line starting with '#'. WORK_MS is the frame's own work (input, logic and drawing, up to the
// present); SINCE_PRESENT_MS the time from the previous present to this frame's, "-" when there is none to
// measure from. Frames are counted from 0.
#include <cstdio>
#include <string>

namespace host {

class FrameLog {
public:
    FrameLog() = default;
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;
    ~FrameLog();

    // Creates or truncates the file and writes the header; false with `error` set when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // One frame's line; a negative `sincePresentMs` is written as "-".
    void write(long frame, double workMs, double sincePresentMs);

private:
    std::FILE* file_ = nullptr;
};

} // namespace host
