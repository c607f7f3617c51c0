#pragma once

namespace Project {

/// Lets layouts name the plug-in's panes and windows. May be called again.
void RegisterPluginBuilders();

// Each topic registers its own builders.
void RegisterCurveEditorBuilders();
void RegisterThumbnailBuilders();
void RegisterHistogramBuilders();
void RegisterPreviewBuilders();
void RegisterExposureDialogBuilders();
void RegisterMergeDialogBuilders();

}  // namespace Project
