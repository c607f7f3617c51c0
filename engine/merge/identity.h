#pragma once

#include <atomic>
#include <cstdint>

namespace Project {

/// A number that no other object holding one has had in this process, by which what was worked out from an object that
/// does not change can be known again. A copy or a move is another object, and what a move leaves behind is changed:
/// each takes a new number.
class PIdentity {
public:
    PIdentity() : fNumber(Next()) {}
    PIdentity(const PIdentity&) : PIdentity() {}
    PIdentity(PIdentity&& other) noexcept : PIdentity() { other.fNumber = Next(); }
    PIdentity& operator=(const PIdentity&) {
        fNumber = Next();
        return *this;
    }
    PIdentity& operator=(PIdentity&& other) noexcept {
        fNumber = Next();
        other.fNumber = Next();
        return *this;
    }

    std::uint64_t Get() const { return fNumber; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    std::uint64_t fNumber;
};

}  // namespace Project
