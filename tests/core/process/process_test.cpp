#include "core/process/process.h"

#include "core/files/directory.h"
#include "core/files/file.h"
#include "core/ids/standard_ids.h"
#include "core/messages/command_message.h"
#include "core/streams/container.h"
#include "tests/support/event_log.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace Orvix {
namespace {

TEST(Process, NamesWindowsWithChildWindowsInAClassOfTheirOwn) {
    struct Renaming : CProcess {
        const WindowNaming& GetWindowNaming() const override { return fNaming; }
        WindowNaming fNaming{L"Test", 'TeWi', 'TeVw', 'TeCo', 'TeRp', 'TeCb'};
    };
    {
        const Renaming process;
        EXPECT_EQ(WindowClassNameFor(WindowClassKind::Child), L"Test_ChildClass");
        EXPECT_EQ(WindowClassNameFor(WindowClassKind::Window), L"Test_WindowClass");
        EXPECT_EQ(WindowClassNameFor(WindowClassKind::Layered), L"Test_LayeredClass");
        EXPECT_EQ(WindowTypeCodeFor(WindowTypeKind::RadioPopup), FourCharCode{'TeRp'});
    }
    EXPECT_EQ(WindowClassNameFor(WindowClassKind::Child), L"Orvix_ChildClass");
    EXPECT_EQ(WindowTypeCodeFor(WindowTypeKind::Control), FourCharCode{'Octl'});
    EXPECT_EQ(CurrentTarget(), nullptr);
}

TEST(Process, FindsItsOwnModule) {
    const CProcess process;
    EXPECT_EQ(process.GetModuleFile().GetName(), "core_tests.exe");
    EXPECT_TRUE(CFile::AtPath(process.GetModuleFolder().GetChildPath("core_tests.exe")).Exists());
}

TEST(Process, PassesUndoCommandsToItsHandlerAndLabelsTheirItems) {
    struct OneStepHistory : IUndoHandler {
        bool CanPerform(UndoDirection direction) const override {
            return fUndone == (direction == UndoDirection::Redo);
        }
        void Perform(UndoDirection) override { fUndone = !fUndone; }
        std::optional<CStr> GetLabel(UndoDirection direction) const override {
            return CanPerform(direction) ? std::optional<CStr>{fUndone ? "Redo" : "Undo"} : std::nullopt;
        }
        bool fUndone = false;
    };
    struct Editor : CProcess {
        std::unique_ptr<IUndoHandler> CreateUndoHandler() override { return std::make_unique<OneStepHistory>(); }
    } process;
    struct Item : IMenuItem {
        void SetEnabled(bool enabled, CMenu*, std::uint32_t) override { fLog.Add(enabled ? "on" : "off"); }
        void SetText(const CStr& text, CMenu*, std::uint32_t) override { fLog.Add(text.GetBytes()); }
        EventLog fLog;
    } item;
    const auto ask = [&](CObjID id) {
        return process.HandleMenuMessage({id, &item, nullptr, 0, MenuUpdateCause::Display});
    };

    // Each command that is performed changes the state for the next.
    const struct {
        CObjID command;
        const char* item;
        bool performed;
    } steps[] = {
        {kCommand_Redo, "", false},           {kCommand_Undo, "on Undo", true},     {kCommand_StepBackward, "", false},
        {kCommand_UndoRedo, "on Redo", true}, {kCommand_UndoRedo, "on Undo", true}, {kCommand_StepForward, "on", true},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(ask(step.command));
        EXPECT_EQ(item.fLog.Take(), step.item);
        EXPECT_EQ(process.HandleCommandMessage(CCommandMessage{step.command}), step.performed);
    }

    EXPECT_FALSE(ask(kCommand_Quit));
    process.IdleAll();
    EXPECT_FALSE(ask(kCommand_Undo));
}

TEST(Process, KeepsExactlyTheLastPreferenceWrittenInEitherStore) {
    struct Application : CProcess {
        CDirectory GetAppDataFolder() const override { return CDirectory::AtPath(fFolder.GetPath()); }
        TemporaryFolder fFolder;
    } process;
    const PreferenceLocation location{"Software\\OrvixTest\\Preferences", "Value", "Test.prefs"};
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\OrvixTest");

    for (const PreferenceStore store : {PreferenceStore::Registry, PreferenceStore::File}) {
        CMemoryContainer read;
        read.SetLength(5);
        EXPECT_FALSE(process.ReadPreference(location, read, store));
        EXPECT_EQ(read.GetLength(), 0u);

        for (const std::string_view text : {"a long first value", "", "short"}) {
            CMemoryContainer written;
            written.Write(std::as_bytes(std::span{text}));
            EXPECT_TRUE(process.WritePreference(location, written, store));
            EXPECT_EQ(written.GetPosition(), 0u);

            EXPECT_TRUE(process.ReadPreference(location, read, store));
            EXPECT_TRUE(std::ranges::equal(read.GetBytes(), written.GetBytes())) << text;
            EXPECT_EQ(read.GetPosition(), 0u);
        }
    }

    EXPECT_EQ(process.fFolder.Read(L"Test.prefs"), "short");
    DWORD size = 0;
    ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\OrvixTest\\Preferences", L"Value", RRF_RT_REG_BINARY, nullptr,
                   nullptr, &size);
    EXPECT_EQ(size, 5u);
}

}  // namespace
}  // namespace Orvix
