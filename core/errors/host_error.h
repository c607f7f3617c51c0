#pragma once

#include "core/errors/exception.h"
#include "core/host_interface/result_codes.h"

namespace Orvix {

/// A failure that has one of the host's result codes.
class CLumetraError : public CException {
public:
    explicit CLumetraError(Lumetra::Result code) : fCode(code) {}

    Lumetra::Result GetCode() const { return fCode; }
    CStr GetExplanation() const override;

private:
    Lumetra::Result fCode;
};

}  // namespace Orvix
