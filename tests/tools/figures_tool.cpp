/*
 * Splits a list of numbers for the figures tools and gives their `run` a common frame for COM and
 * errors.
 */
#include "tests/tools/figures_tool.h"

#include "host/system/com.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace StandIn {

std::vector<double> ReadNumbers(const std::string& text) {
    std::vector<double> values;
    // `<=` lets an empty last piece reach stod, which throws: "1,2" gives two numbers, but "1,"
    // and "" fail.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        values.push_back(std::stod(text.substr(at, comma - at)));
        at = comma + 1;
    }
    return values;
}

int RunFiguresTool(const char* name, int (*run)(int argc, char** argv), int argc, char** argv) {
    try {
        const OleScope ole;
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace StandIn
