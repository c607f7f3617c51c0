/*
 * Passes the command-line arguments after the program's name to RunProgram as UTF-8 and returns
 * its result.
 */
#include "host/program/program.h"
#include "host/system/text.h"

#include <vector>

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(StandIn::ToUtf8(argv[i]));
    }
    return static_cast<int>(StandIn::RunProgram(arguments));
}
