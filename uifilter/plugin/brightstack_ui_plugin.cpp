#include "uifilter/plugin/brightstack_ui_plugin.h"

#include "core/errors/system_alert.h"
#include "core/files/directory.h"

namespace Project {

using namespace Orvix;

namespace {

constexpr const char* kResponseCurveFolders[] = {
    "$$$/private/Settings/Directory/Velmora=Velmora",
    "$$$/private/Settings/Directory/Tonefusion=Tonefusion",
    "$$$/private/DataBase/VersionDir=1.0",
    "$$$/private/Settings/Directory/SubDir=Settings",
};

PBrightstackUIPlugin* gPluginInstance = nullptr;

}  // namespace

PBrightstackUIPlugin* GetPluginInstance() {
    return gPluginInstance;
}

PBrightstackUIPlugin::PBrightstackUIPlugin() {
    gPluginInstance = this;
}

PBrightstackUIPlugin::~PBrightstackUIPlugin() {
    // The document's progress view may still need the plug-in object as it goes.
    fDocument.reset();
    gPluginInstance = nullptr;
}

PluginPreferences& PBrightstackUIPlugin::GetPreferences() {
    if (!fPreferences) ReadPreferences(*this, fPreferences.emplace());
    return *fPreferences;
}

CDirectory PBrightstackUIPlugin::GetResponseCurveFolder() const {
    CDirectory folder = CProcess::GetAppDataFolder();
    for (const char* name : kResponseCurveFolders) {
        folder = CDirectory::CDirectoryChild(folder, name, CreateMissing::Yes);
    }
    return folder;
}

void PBrightstackUIPlugin::ShowAlert(const CStr& title, const CStr& message) {
    ShowSystemAlert({.icon = SystemAlert::Icon::Warning, .message = message, .title = title});
}

std::unique_ptr<IProgressView> PBrightstackUIPlugin::CreateProgressView(const CStr&, const CStr&, ProgressStyle) {
    return nullptr;
}

}  // namespace Project
