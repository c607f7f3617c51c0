/*
 * Builds small answers on the virtual calls, so they hold for whatever class implements the
 * plug-in object.
 */
#include "engine/sources/merge_plugin.h"

namespace Project {

using namespace Orvix;

IntPoint IMergePlugin::GetSourceSize(int index) {
    return GetSource(index).GetDescription().size;
}

// In stops: a source at 12 against a reference of 10 gives 2.
float IMergePlugin::GetRelativeEV(int index) {
    return static_cast<float>(GetSource(index).GetExposureValue() - GetReferenceEV());
}

std::unique_ptr<CMemoryPixmap> IMergePlugin::NewSourcePixmap(IntPoint size, int bitsPerSample) const {
    return std::make_unique<CMemoryPixmap>(bitsPerSample, size, GetImageFormat().channelCount + 1);
}

}  // namespace Project
