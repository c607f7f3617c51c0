/*
 * Keeps what the rest of the plug-in asks of the running plug-in object: the instance pointer,
 * preferences and settings made on first use, the response curve folder, the open dialog's parts,
 * alerts and progress views. The constructor registers the object globally and with the reporter,
 * and the destructor withdraws both.
 */
#include "uifilter/plugin/brightstack_ui_plugin.h"

#include "controls/alerts/message_alert.h"
#include "core/errors/system_alert.h"
#include "core/files/directory.h"
#include "core/ids/standard_ids.h"
#include "engine/errors/engine_exceptions.h"
#include "uifilter/dialog/merge_dialog.h"
#include "uifilter/progress/progress_views.h"

namespace Project {

using namespace Orvix;

namespace {

// Nested from the outermost folder to the innermost, so the order of the entries is the path.
constexpr const char* kResponseCurveFolders[] = {
    "$$$/private/Settings/Directory/Velmora=Velmora",
    "$$$/private/Settings/Directory/Tonefusion=Tonefusion",
    "$$$/private/DataBase/VersionDir=1.0",
    "$$$/private/Settings/Directory/SubDir=Settings",
};

constexpr char kExceptionTitle[] = "$$$/VelmoraPlugin/Shared/BrightStack/UI/QH=Tonefuse";

PBrightstackUIPlugin* gPluginInstance = nullptr;

}  // namespace

PBrightstackUIPlugin* GetPluginInstance() {
    return gPluginInstance;
}

PBrightstackUIPlugin::PBrightstackUIPlugin() {
    gPluginInstance = this;
    TheReporter()->SetExceptionAlert(this);
}

PBrightstackUIPlugin::~PBrightstackUIPlugin() {
    // The document's progress view may still need the plug-in object as it goes.
    fDocument.reset();
    // At the end of the process the reporter may already be gone, and it must not be created again
    // just for this. An alert that someone else has set since is left in place.
    if (CReporter* const reporter = TheReporter(IfMissing::GiveNull); reporter && reporter->GetExceptionAlert() == this)
        reporter->SetExceptionAlert(nullptr);
    gPluginInstance = nullptr;
}

PluginPreferences& PBrightstackUIPlugin::GetPreferences() {
    if (!fPreferences) ReadPreferences(*this, fPreferences.emplace());
    return *fPreferences;
}

PluginSettings& PBrightstackUIPlugin::GetSettings() {
    if (!fSettings) {
        // Called for its effect: a failed read throws here, before the settings are made.
        GetPreferences();
        fSettings.emplace();
    }
    return *fSettings;
}

CDirectory PBrightstackUIPlugin::GetResponseCurveFolder() const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the process's folder, as the first name below is the plug-in's own.
    CDirectory folder = CProcess::GetAppDataFolder();
    for (const char* name : kResponseCurveFolders) {
        // Each folder is the parent of the next, so a missing one is created before the loop goes
        // deeper.
        folder = CDirectory::CDirectoryChild(folder, name, CreateMissing::Yes);
    }
    return folder;
}

CProgressBar* PBrightstackUIPlugin::GetDialogProgress() const {
    // The dialog pointer is not owned; whoever sets it must set it back to null before the dialog
    // goes.
    return fMergeDialog ? fMergeDialog->GetZoomProgress() : nullptr;
}

PPreviewPane* PBrightstackUIPlugin::GetDialogPreviewPane() const {
    return fMergeDialog ? fMergeDialog->GetPreviewPane() : nullptr;
}

void PBrightstackUIPlugin::ShowAlert(const CStr& title, const CStr& message) {
    if (IsSilentPlay()) {
        ShowSystemAlert({.icon = SystemAlert::Icon::Warning, .message = message, .title = title});
        return;
    }
    CMessageAlert alert{this, AlertButtons::Ok, AlertIcon::Warning, {message, {}, title}, {.defaultButton = kAlert_Ok}};
    alert.Run();
}

bool PBrightstackUIPlugin::ShowException(const CException& exception) {
    // In a silent run even the engine's failures are declined, as a message alert would wait for a
    // user. False leaves the report to the caller.
    if (!dynamic_cast<const TException*>(&exception) || IsSilentPlay()) return false;
    CMessageAlert alert{this,
                        AlertButtons::Ok,
                        AlertIcon::Error,
                        {exception.GetMessage(), {}, kExceptionTitle},
                        {.defaultButton = kAlert_Ok}};
    alert.Run();
    return true;
}

std::unique_ptr<IProgressView> PBrightstackUIPlugin::CreateProgressView(const CStr& title, const CStr& message,
                                                                        ProgressStyle style) {
    return MakeProgressView(this, fProgressBar.Get(), title, message, style);
}

}  // namespace Project
