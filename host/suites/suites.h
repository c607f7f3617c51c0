// The suites and callback tables that the stand-in offers. Their procedures work on the current SuiteState.
#pragma once

#include "core/host_interface/application_suites.h"
#include "core/host_interface/basic_suite.h"
#include "core/host_interface/callback_tables.h"
#include "core/host_interface/channel_ports_suite.h"
#include "core/host_interface/display.h"
#include "core/host_interface/file_list_suite.h"
#include "core/host_interface/memory_suites.h"
#include "core/host_interface/scripting_suites.h"
#include "core/host_interface/text_suites.h"
#include "core/host_interface/toning_suite.h"

namespace StandIn {

/// The bytes that the plug-in is told it may use.
inline constexpr std::int32_t kBufferSpace = 1 << 30;

extern const Lumetra::BufferProcs kBufferProcs;
/// Draws 8- and 16-bit RGB and grey pixels of the base version.
extern const Lumetra::DisplayProc kDisplayProc;
extern const Lumetra::HandleProcs kHandleProcs;

extern const Lumetra::BasicSuite kBasicSuite;
extern const Lumetra::BufferSuite kBufferSuite;
extern const Lumetra::ChannelPortsSuite kChannelPortsSuite;
extern const Lumetra::DescriptorSuite kDescriptorSuite;
extern const Lumetra::FeatureSuite kFeatureSuite;
extern const Lumetra::FileListSuite kFileListSuite;
extern const Lumetra::HandleSuite kHandleSuite;
extern const Lumetra::ListSuite kListSuite;
extern const Lumetra::RapidpaneSuite4 kRapidpaneSuite;
extern const Lumetra::ReferenceSuite kReferenceSuite;
extern const Lumetra::ScriptingControlSuite kScriptingControlSuite;
extern const Lumetra::ToningSuite kToningSuite;
extern const Lumetra::WorvelSuite kWorvelSuite;

}  // namespace StandIn
