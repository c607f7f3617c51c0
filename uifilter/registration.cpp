/*
 * Gathers the topic registrations behind one call, so a new topic needs a line here.
 */
#include "uifilter/registration.h"

namespace Project {

void RegisterPluginBuilders() {
    RegisterCurveEditorBuilders();
    RegisterThumbnailBuilders();
    RegisterHistogramBuilders();
    RegisterPreviewBuilders();
    RegisterExposureDialogBuilders();
    RegisterMergeDialogBuilders();
}

}  // namespace Project
