#pragma once

#include "core/host_interface/result_codes.h"

#include <functional>
#include <string_view>
#include <vector>

namespace StandIn {

/// The plug-in's calls of the host, each of which can be made to fail. A call is named after its suite or table and
/// its field: "basic.acquire", "channelPorts.read", "descriptor.putString", "fileList.getFreeSpace",
/// "scriptingControl.stringToKey", "handle.make", "bufferProcs.reserve", "toning.reset".
///
/// A call that fails does nothing, and answers the error, null or 0. Only a call that gives something back is still
/// carried out.
class CallLog {
public:
    static constexpr Lumetra::Result kDefaultError = Lumetra::kResult_IOError;

    /// Decides on a call, which is already the last of GetNames(): 0 lets it pass, anything else is its error.
    using Judge = std::function<Lumetra::Result(std::string_view name)>;

    const std::vector<std::string_view>& GetNames() const { return fNames; }
    std::size_t Count(std::string_view name) const;
    bool HasFailed() const { return fHasFailed; }

    // Each of these replaces the rule before it. Calls count from 1, since the session began.
    void Fail(std::size_t nth, Lumetra::Result error = kDefaultError);
    void Fail(std::string_view name, std::size_t nth = 1, Lumetra::Result error = kDefaultError);
    void SetJudge(Judge judge) { fJudge = std::move(judge); }

    /// Logs a call and answers the verdict on it. The name is a literal.
    Lumetra::Result Admit(std::string_view name);

private:
    std::vector<std::string_view> fNames;
    Judge fJudge;
    bool fHasFailed = false;
};

}  // namespace StandIn
