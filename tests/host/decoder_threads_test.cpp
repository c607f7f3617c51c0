#include "bench/jpeg/jpeg_writer.h"
#include "host/images/decoder.h"
#include "host/system/failure.h"
#include "host/system/owned.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace StandIn {
namespace {

/// Each thread decodes one file in each round; a few seconds in all.
constexpr int kRounds = 20;
/// As a camera's bracket of three, darkest last.
constexpr double kExposureSteps[] = {1, 0.25, 0.0625};

/// A scene with fine detail and noise, taken at the exposure. Its JPEG files are too large for the system's decoder
/// to hold all of a progressive file's coefficients in memory, as a camera's are.
Image Photograph(double exposure) {
    const ImageFormat format{520, 720, Colors::Rgb};
    Image image{format};
    std::uint32_t noise = 12345;
    for (int y = 0; y < format.height; ++y) {
        for (int x = 0; x < format.width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                noise = noise * 1664525u + 1013904223u;
                const double radiance = 600 + 500 * std::sin(x / 23.0 + channel) * std::cos(y / 17.0);
                const double level = radiance * exposure + static_cast<double>(noise >> 29);
                image.SetLevel(x, y, channel, static_cast<int>(std::clamp(level, 0.0, 255.0)));
            }
        }
    }
    return image;
}

/// Lets threads go on together: each waits, spinning, until all have come.
class StartLine {
public:
    explicit StartLine(unsigned threadCount) : fThreadCount(threadCount) {}

    void Wait() {
        const unsigned generation = fGeneration.load();
        if (++fArrived == fThreadCount) {
            fArrived = 0;
            ++fGeneration;
            return;
        }
        while (fGeneration.load() == generation)
            std::this_thread::yield();
    }

private:
    const unsigned fThreadCount;
    std::atomic<unsigned> fArrived = 0;
    std::atomic<unsigned> fGeneration = 0;
};

TEST(DecoderThreads, DecodeProgressiveAndSequentialFilesOnAllCoresAsOnOne) {
    std::vector<std::string> files;
    for (const auto scans : {JpegSettings::Scans::Progressive, JpegSettings::Scans::Sequential}) {
        for (const double exposure : kExposureSteps)
            files.push_back(WriteJpeg(Photograph(exposure), {.quality = 92, .scans = scans}));
    }
    std::vector<Image> alone;
    for (const std::string& file : files)
        alone.push_back(DecodeImage(file));

    std::mutex lock;
    std::vector<std::string> faults;
    {
        const unsigned threadCount = std::max(2u, std::thread::hardware_concurrency());
        StartLine together{threadCount};
        std::vector<std::jthread> decoders;
        for (unsigned t = 0; t < threadCount; ++t) {
            decoders.emplace_back([&, t] {
                for (int round = 0; round < kRounds; ++round) {
                    // All threads start at once, as the program starts on the files of a bracket, each thread on
                    // another file.
                    const std::size_t f = (round + t) % files.size();
                    together.Wait();
                    std::string fault;
                    try {
                        if (DecodeImage(files[f]) != alone[f]) fault = "other levels";
                    } catch (const Failure& failure) {
                        fault = failure.what();
                    }
                    if (fault.empty()) continue;
                    const std::scoped_lock held{lock};
                    faults.push_back((f < std::size(kExposureSteps) ? "progressive " : "sequential ") +
                                     std::to_string(f % std::size(kExposureSteps)) + ": " + fault);
                }
            });
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// As another program holds the lock when it is stopped at its start, or in a debugger. Within the limit the decode has
// long finished; past it, the lock is given up so that a decode that waits for it ends and the test can say so.
TEST(DecoderThreads, AProgressiveFileDecodesWhileAnotherProgramHoldsTheLockForEver) {
    constexpr auto kLimit = std::chrono::seconds{60};
    const std::string file = WriteJpeg(Photograph(1), {.quality = 92, .scans = JpegSettings::Scans::Progressive});
    const Image alone = DecodeImage(file);

    std::promise<void> held;
    std::promise<void> letGo;
    std::jthread holder{[&] {
        // The decode before has made the lock, so that it is taken apart from its making.
        const Owned<HANDLE, ::CloseHandle> lock{::CreateMutexW(nullptr, FALSE, L"Local\\Tonefuse.BufferedJpegStart")};
        ::WaitForSingleObject(lock.get(), INFINITE);
        held.set_value();
        letGo.get_future().wait();
        ::ReleaseMutex(lock.get());
    }};
    held.get_future().wait();
    std::future<std::vector<Image>> decoded = std::async(std::launch::async, [&] {
        std::vector<Image> images;
        for (int f = 0; f < 2; ++f)
            images.push_back(DecodeImage(file));
        return images;
    });
    const bool isDone = decoded.wait_for(kLimit) == std::future_status::ready;
    letGo.set_value();
    ASSERT_TRUE(isDone) << "the decode waited for the lock";
    for (const Image& image : decoded.get())
        EXPECT_TRUE(image == alone);
}

}  // namespace
}  // namespace StandIn
