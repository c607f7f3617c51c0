#include "host/system/ordered_pieces.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

/// Pieces made ahead of the next one to take, for each thread.
constexpr std::size_t kAheadPerThread = 2;

class PieceQueue {
public:
    PieceQueue(std::size_t count, std::size_t ahead) : fPieces(count), fAhead(ahead) {}

    /// The next piece to make; none once all are given out or the work has stopped.
    std::optional<std::size_t> Claim() {
        std::unique_lock lock{fLock};
        fChanged.wait(lock,
                      [&] { return fStopped || fNextToMake >= fPieces.size() || fNextToMake < fNextToTake + fAhead; });
        if (fStopped || fNextToMake >= fPieces.size()) return std::nullopt;
        return fNextToMake++;
    }

    void Deliver(std::size_t index, std::string&& piece) {
        const std::scoped_lock lock{fLock};
        fPieces[index] = std::move(piece);
        fChanged.notify_all();
    }

    void Fail(std::exception_ptr failure) {
        const std::scoped_lock lock{fLock};
        if (!fFailure) fFailure = failure;
        fStopped = true;
        fChanged.notify_all();
    }

    /// The next piece in order, once it is made; none once the work has stopped.
    std::optional<std::string> Take() {
        std::unique_lock lock{fLock};
        fChanged.wait(lock, [&] { return fStopped || fPieces[fNextToTake].has_value(); });
        if (fStopped) return std::nullopt;
        std::string piece = std::move(*fPieces[fNextToTake]);
        fPieces[fNextToTake++].reset();
        fChanged.notify_all();
        return piece;
    }

    void Stop() { Fail(nullptr); }
    std::exception_ptr GetFailure() {
        const std::scoped_lock lock{fLock};
        return fFailure;
    }

private:
    std::mutex fLock;
    std::condition_variable fChanged;
    std::vector<std::optional<std::string>> fPieces;
    std::size_t fAhead;
    std::size_t fNextToMake = 0;
    std::size_t fNextToTake = 0;
    bool fStopped = false;
    std::exception_ptr fFailure;
};

}  // namespace

void MakePiecesInOrder(std::size_t count, const std::function<std::string(std::size_t index)>& make,
                       const std::function<void(std::size_t index, std::string&& piece)>& take) {
    if (count == 0) return;
    const std::size_t threadCount = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
    PieceQueue queue{count, threadCount * kAheadPerThread};
    std::vector<std::jthread> threads;
    {
        // Joins the threads on every way out, the work stopped first when it has not ended.
        struct Joiner {
            PieceQueue& queue;
            std::vector<std::jthread>& threads;
            ~Joiner() {
                queue.Stop();
                threads.clear();
            }
        } joiner{queue, threads};
        for (std::size_t t = 0; t < threadCount; ++t) {
            threads.emplace_back([&] {
                try {
                    while (const std::optional<std::size_t> index = queue.Claim())
                        queue.Deliver(*index, make(*index));
                } catch (...) {
                    queue.Fail(std::current_exception());
                }
            });
        }
        try {
            for (std::size_t index = 0; index < count; ++index) {
                std::optional<std::string> piece = queue.Take();
                if (!piece) break;
                take(index, std::move(*piece));
            }
        } catch (...) {
            queue.Fail(std::current_exception());
        }
    }
    if (const std::exception_ptr failure = queue.GetFailure()) std::rethrow_exception(failure);
}

}  // namespace StandIn
