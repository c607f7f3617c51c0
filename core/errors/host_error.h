#pragma once

#include "core/errors/exception.h"
#include "core/host_interface/result_codes.h"

namespace Orvix {

/// A failure that has one of the host's result codes.
class CLumetraError : public CException {
public:
    explicit CLumetraError(HostResult code) : fCode(code) {}

    HostResult GetCode() const { return fCode; }
    CStr GetExplanation() const override;

private:
    HostResult fCode;
};

}  // namespace Orvix
