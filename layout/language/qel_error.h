#pragma once

#include <stdexcept>
#include <string>

namespace Orvix {

/// A fault in layout text. Its text names the condition that failed.
class CQelError : public std::logic_error {
public:
    static CQelError Syntax() { return CQelError{"*definition == 0"}; }
    static CQelError NotOneTopView() { return CQelError{"viewProxyList->size() == 1"}; }
    static CQelError UnknownVariable() { return CQelError{"variable != NULL"}; }

private:
    explicit CQelError(const std::string& condition) : std::logic_error("Warning! (" + condition + ")") {}
};

}  // namespace Orvix
