#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Orvix {

/// What has happened, in order, as words in one line that a test compares whole.
class EventLog {
public:
    void Add(std::string_view word) { fWords.append(fWords.empty() ? "" : " ").append(word); }
    /// The words since the last call.
    std::string Take() { return std::exchange(fWords, {}); }

private:
    std::string fWords;
};

}  // namespace Orvix
