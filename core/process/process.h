#pragma once

#include "core/base/flags.h"
#include "core/input/event_info.h"
#include "core/process/executable.h"
#include "core/process/menu_bar_interface.h"
#include "core/process/pixmap_cache.h"
#include "core/process/task_queue.h"
#include "core/process/undo_handler.h"
#include "core/process/window_naming.h"
#include "core/text/str.h"
#include "core/time/timer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Orvix {

class CContainer;
class CDirectory;
class CFile;
class CFont;
class CView;
class ITracker;

using StepFlags = Flags<struct StepFlagsTag>;
inline constexpr StepFlags kStep_NoWait{0x1};
inline constexpr StepFlags kStep_NoMouseRouting{0x4};

/// Where a preference is kept. The texts are taken as they are: the caller localises them.
struct PreferenceLocation {
    CStr fKeyPath;  ///< under HKEY_CURRENT_USER
    CStr fValueName;
    CStr fFileName;  ///< in the process's application-data folder
};

enum class PreferenceStore { Registry, File };

/// Which of its two activity factors the process is asked for.
enum class ActivityLevel { Normal, Low };

/// The one application object: the root of the executables, the last messenger of every chain, and the event loop.
class CProcess : public CExecutable {
public:
    CProcess();
    ~CProcess() override;

    // The event loop. A step reports what is thrown inside it, and lets nothing out.

    /// Runs one task or dispatches one native message. False when the step was idle: there was no message, or only a
    /// timer or paint message, and the polled timers have fired; false too when it took a quit.
    bool ProcessEventStep(StepFlags flags = {});
    /// The exit code of a quit that a step took from the thread's queue. The quit is meant for the loop outside the
    /// framework's, so each modal loop that finds one ends as a cancel and posts it again as it leaves.
    std::optional<int> GetTakenQuit() const { return fTakenQuit; }
    /// Posts the quit that a step took again, if any, and forgets it.
    void RepostQuit();
    /// The step of a mouse drag. It never waits, and leaves all but input, paint and timer messages in the queue.
    /// False when it was idle.
    bool TrackingEventStep(ITracker& tracker);
    bool HasPendingInput() const;

    const MSG& GetLastEvent() const { return fLastEvent; }
    double GetLastEventTime() const;
    CModifierKeys GetModifierKeys() const { return CModifierKeys::Read(KeyReading::Synchronous); }

    void InsertTask(std::unique_ptr<CProcessEvent> task) { fTasks.Insert(std::move(task)); }
    const CProcessEvent* NextTask() const { return fTasks.PeekNext(); }
    /// Runs the next task, if there is one.
    void RunTask();
    void ForgetMessengerTasks(const CMessenger& messenger) { fTasks.ForgetMessenger(messenger); }

    // The mouse, for the framework window at the event's screen point.

    void RouteMouseMove(const CEventInfo& event) const;
    void RouteMouseDown(const CMouseEventInfo& event) const;
    void RouteMouseUp(const CMouseEventInfo& event) const;
    void RouteMouseContext(const CMouseEventInfo& event) const;

    // The application's activation, which the windows report.

    bool IsAppActive() const { return fAppActive; }
    void IdleAll() override;
    void BroadcastChange() override;
    void BringToFront() const;
    void RefocusTarget() const;
    /// Grows when the application goes to the background.
    double GetActivityFactor(ActivityLevel level) const;

    // What the process owns, made on the first request. The first two are null when the application has none.

    IMenuBar* GetMenuBar();
    IUndoHandler* GetUndoHandler();
    CPixmapCache& GetPixmapCache();
    /// Does not make the menu bar.
    void UpdateMenuBar();

    // What the layers above ask of the application.

    virtual CStr GetProcessName() const { return {}; }
    virtual const WindowNaming& GetWindowNaming() const { return kFrameworkWindowNaming; }
    /// The SW_ command with which the first ordinary window is shown, if the application was given one.
    virtual std::optional<int> GetInitialShowCommand() const { return std::nullopt; }
    /// Hands a status text to the window of the view, if there is a view.
    void ForwardToPaneWindow(const CStr& text, CView* view) const;
    /// Device pixels to a unit of the interface, always 1 here. The dividers and the scroll bars' image background
    /// also read it as the brightness of the interface, from 0 to 1.
    float GetResolutionFactor() const { return 1; }
    /// Whether the interface fonts have the language's face instead of the system's.
    virtual bool UsesUIFontFace() const { return false; }
    /// Is shown every font that the drawing tools make.
    virtual void RegisterFont(std::int32_t /*fontId*/, const CFont& /*font*/) {}

    CStr GetLanguage() const;
    bool IsTranslationDisabled();
    /// Replaces a localisable literal by its translation; false when there is none.
    virtual bool Translate(CStr& /*text*/) { return false; }

    // Files and preferences.

    CFile GetModuleFile() const;
    CDirectory GetModuleFolder() const;
    virtual CDirectory GetAppDataFolder() const;
    /// Leaves the container at position 0, and empty when the answer is false.
    bool ReadPreference(const PreferenceLocation& location, CContainer& data, PreferenceStore store) const;
    /// Leaves the container at position 0.
    bool WritePreference(const PreferenceLocation& location, CContainer& data, PreferenceStore store) const;

protected:
    struct Accelerators {
        HACCEL fTable = nullptr;
        HWND fWindow = nullptr;  ///< gets the commands
    };

    /// Takes Quit and the undo commands.
    bool DoCommand(const CCommandMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    bool DoKeyboard(const CKeyboardMessage& message) override;

    virtual std::unique_ptr<IMenuBar> CreateMenuBar() { return nullptr; }
    virtual std::unique_ptr<IUndoHandler> CreateUndoHandler() { return nullptr; }
    /// Asked once.
    virtual bool QueryTranslationDisabled() { return false; }
    virtual HWND GetMDIClient() const { return nullptr; }
    /// For a message to `window`.
    virtual Accelerators GetAccelerators(HWND /*window*/) const { return {}; }

private:
    /// To where the message says that the pointer was; without a message, to where it is. Answers that point once the
    /// routing is done; nothing when there was none or it failed.
    std::optional<IntPoint> RouteMouseForStep(StepFlags flags, const std::optional<MSG>& message) const;
    /// False when a filter took the message.
    bool FilterAndDispatch(MSG message);
    /// False swallows the message.
    bool PreFilter(const MSG& message) const;
    bool TranslateAccelerators(MSG& message) const;
    bool TranslateKeyboard(const MSG& message);

    bool fAppActive = true;
    std::optional<bool> fTranslationDisabled;
    MSG fLastEvent{};
    std::optional<int> fTakenQuit;
    CTaskQueue fTasks;
    /// Keeps a waiting step from sleeping through the polled timers and the tasks.
    CTimer fWakeTimer;
    std::unique_ptr<IMenuBar> fMenuBar;
    std::unique_ptr<IUndoHandler> fUndoHandler;
    std::unique_ptr<CPixmapCache> fPixmapCache;
};

/// Null when there is none, as in the destructors of its bases.
CProcess* CurrentProcess();
/// The window that the current process names as the owner of the system's dialogs; null when there is no process.
HWND GetProcessOwnerWindow();

}  // namespace Orvix
