/*
 * Points the standard error of the test process at a file and reads there what the progress line
 * writes. The capture has to be made before the ProgressLine and outlive it; the inner blocks end
 * the line's life before the final read, so that its erasure is in the text too.
 */
#include "host/program/console.h"

#include "host/system/owned.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace StandIn {
namespace {

using OwnedHandle = Owned<HANDLE, ::CloseHandle>;

/// Standard error goes to a file of its own while the object lives.
class CapturedErrors {
public:
    // Members are initialised in the order of their declaration, and the old handle must be
    // fetched before the body replaces it.
    CapturedErrors()
        : fFile{::CreateFileW(fFolder.GetPath(L"errors").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, CREATE_ALWAYS, 0, nullptr)},
          fOwn{::GetStdHandle(STD_ERROR_HANDLE)} {
        ::SetStdHandle(STD_ERROR_HANDLE, fFile.get());
    }
    // A copy would put the old handle back too early, when the first of the two went.
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    ~CapturedErrors() { ::SetStdHandle(STD_ERROR_HANDLE, fOwn); }

    /// What has been written so far.
    std::string Read() const {
        // A handle of its own reads from the start and leaves the writing position of fFile alone.
        const OwnedHandle file{::CreateFileW(fFolder.GetPath(L"errors").c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)};
        std::string text(1 << 12, '\0');
        DWORD count = 0;
        ::ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &count, nullptr);
        text.resize(count);
        return text;
    }

private:
    const Orvix::TemporaryFolder fFolder;
    OwnedHandle fFile;
    // Borrowed: put back at the end, not closed.
    HANDLE fOwn;
};

TEST(ProgressLine, ShowsOnlyALongStepOnOneLineThatItErasesInTheEnd) {
    const CapturedErrors errors;
    {
        ProgressLine line{true};
        line.Begin("reading the images");
        // Ends at once, so its name must not appear.
        line.End();

        line.Begin("toning");
        line.SetDone(0.5);
        // However busy the machine, the line shows once the step has taken its second.
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes{1};
        while (errors.Read().empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        line.End();
        line.Begin("writing");
    }
    const std::string text = errors.Read();
    ASSERT_TRUE(text.starts_with("\rtonefuse: toning... 50% ")) << text;
    // Blanks over the last line shown, and back to its start.
    const std::size_t erasure = text.rfind('\r', text.size() - 2);
    // With carriage returns at 0 and 30, the text between has 30 - 0 - 1 = 29 characters, and 29
    // blanks must cover it.
    const std::size_t lastShown = erasure - text.rfind('\r', erasure - 1) - 1;
    EXPECT_EQ(text.substr(erasure), '\r' + std::string(lastShown, ' ') + '\r') << text;
    EXPECT_EQ(text.find('\n'), text.npos);
    EXPECT_EQ(text.find("reading"), text.npos);
    EXPECT_EQ(text.find("writing"), text.npos);
}

TEST(ProgressLine, ShowsNothingUnlessStandardErrorIsATerminal) {
    const CapturedErrors errors;
    EXPECT_FALSE(IsErrorTerminal());
    {
        ProgressLine line{false};
        line.Begin("toning");
        // Longer than the second after which a step would show.
        std::this_thread::sleep_for(std::chrono::milliseconds{1200});
    }
    EXPECT_EQ(errors.Read(), "");
}

}  // namespace
}  // namespace StandIn
