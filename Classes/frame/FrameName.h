#pragma once
// Prints a catalogue frame-name format with its frame number. A format holds exactly one integer
// conversion: "%d", or "%0Nd" with any number of zero flags ("%003d" pads to three digits like "%03d").
// Anything else is printed as it stands, so a bad format gives a name that is not found, never a crash.
#include <string>

class FrameName {
public:
    static std::string format(const char* format, int number);
};
