// The descriptor with which the built library answers.
#include "host/session/plugin_library.h"
#include "tests/uifilter/watched_session.h"

#include <cmath>

namespace Project {
namespace {

using namespace StandIn;

// Runs a small grey bracket through the built library and checks the descriptor that it answers
// with. Tests change fCommand's parameters first and then call Run, or keep a session open where
// they also need its files. Expected values are worked out from the radiance or the exposures. The
// last test walks parameters and results with ExpectDeclared, which looks up every entry, named by
// NameType, in the library's terminology resource.
class Results : public testing::Test {
protected:
    Descriptor Run(const Command& command) {
        WatchedSession session{fLibrary.GetEntryPoint(), command};
        EXPECT_EQ(session.Run(), 0);
        return session.GetResults();
    }

    const PluginLibrary fLibrary;
    /// Grey, for which the fit finds a curve to report.
    Command fCommand{MakeSmallBracket({.colors = Colors::Gray})};
};

TEST_F(Results, DescribeTheRadianceFile) {
    fCommand.parameters.Put('QhAT', false);
    WatchedSession session{fLibrary.GetEntryPoint(), fCommand};
    const std::wstring folder = session.GetFolder().GetPath(L"\u00DCber \u5199\u771F\\");
    // The folder has to exist before the session is pointed at it, and its path ends in a
    // backslash so that a file name can follow directly.
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    session.SetTemporaryFolder(folder);
    ASSERT_EQ(session.Run(), 0);

    const Descriptor& results = session.GetResults();
    // The whole list in its order, so this also shows that a 32-bit result has no toning keys.
    EXPECT_EQ(results.GetKeys(), (std::vector<Key>{'QhRS', 'QhTp', 'QhOD', 'QhEs', 'QhGm', 'QhWL', 'QhAT', 'QhCV'}));
    EXPECT_EQ(results.Get<std::int32_t>('QhRS'), 0);
    EXPECT_TRUE(session.GetResultPath().starts_with(folder + L"LumetraHDRtmp"));
    EXPECT_EQ(results.Get<std::int32_t>('QhOD'), 32);
    EXPECT_FALSE(results.Get<bool>('QhAT'));
    EXPECT_NEAR(results.Get<double>('QhGm'), 1, 0.15) << "an sRGB camera has a gamma of about 2.2";

    // Nine tenths of the pixels lie below the white point, which is measured from the darkest.
    std::vector<float> luminances;
    for (const auto& [red, green, blue] : session.ReadRadiance().pixels) {
        luminances.push_back(0.3f * red + 0.59f * green + 0.11f * blue);
    }
    std::ranges::sort(luminances);
    // Of 100 sorted values this takes the one at index 90, which has 90 before it. If it lies 4
    // above the darkest, the expected exposure is -log2(4) = -2.
    EXPECT_NEAR(results.Get<double>('QhEs'), -std::log2(luminances[luminances.size() * 9 / 10] - luminances[0]), 0.1);
}

TEST_F(Results, ScaleTheRadianceByTheMiddleExposure) {
    for (const auto& [count, seconds] : {std::pair{2, 1.0}, {3, 1.0}, {4, 0.25}, {5, 0.25}}) {
        // Darkest first. At ISO 100, f/8 is seven stops brighter than f/90.
        const Command command{{fCommand.layers.rend() - count, fCommand.layers.rend()}};
        // Seven stops are the factor 128, so one second gives 713000 / 12800, about 55.7, and a
        // quarter of a second four times that.
        EXPECT_NEAR(Run(command).Get<double>('QhWL'), 713'000 / (100 * seconds * 128), 0.001) << count;
    }
}

TEST_F(Results, AskForSixteenBitsWithTheDefaultToningUnlessToldOtherwise) {
    fCommand.parameters.Remove('QhOD');
    const Descriptor results = Run(fCommand);

    EXPECT_EQ(results.Get<std::int32_t>('QhOD'), 16);
    EXPECT_TRUE(results.Get<bool>('QhAT'));
    EXPECT_EQ(results.Get<std::int32_t>(GetKeyOfName("method")), 3);
    EXPECT_NEAR(results.Get<double>(GetKeyOfName("threshold")), 0.5296, 0.0001);
}

TEST_F(Results, TakeTheToningRadiusFromTheReducedCopyEvenAfterAnExportInBands) {
    Command command{PhotographBracket(RenderSampleScene(2560, 100))};
    command.parameters.Put('QhOD', 8);
    // The reduced copy is 50 pixels high, half of the scene, which makes the radius 1.5. Taken
    // from the full size it would be 3.
    EXPECT_FLOAT_EQ(Run(command).Get<double>(GetKeyOfName("radius")), 0.03f * 50);
}

std::string NameType(const Value& value) {
    // The first element speaks for the whole list, and at() throws if the list is empty.
    if (const auto* list = std::get_if<List>(&value)) return "list of " + NameType(list->at(0));
    if (const auto* object = std::get_if<Object>(&value)) return GetNameOfKey(object->objectClass);
    // In the order of the variant's alternatives, since index() picks the name. Lists and objects
    // have returned by now.
    const char* const names[] = {"integer", "float", "boolean", "string"};
    return std::span{names}[value.index()];
}

void ExpectDeclared(const Descriptor& descriptor, const std::string& prefix, const std::string& terminology) {
    for (const Key key : descriptor.GetKeys()) {
        const Value* value = descriptor.Find(key);
        const std::string line = prefix + GetNameOfKey(key) + '=' + NameType(*value);
        // The line breaks on both sides make this match a whole line, so a key cannot pass as the
        // tail of a longer one.
        EXPECT_NE(terminology.find('\n' + line + '\n'), std::string::npos) << line;

        // From here on value is the element, so the prefix below is the bare class name without
        // "list of".
        if (const auto* list = std::get_if<List>(value)) value = &list->at(0);
        if (const auto* object = std::get_if<Object>(value)) {
            ExpectDeclared(object->fields, NameType(*value) + '.', terminology);
        }
    }
}

TEST_F(Results, AndParametersAreDeclaredInTheTerminology) {
    const HMODULE module = fLibrary.GetModule();
    const HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(1), L"TERMINOLOGY");
    ASSERT_TRUE(resource);
    // The added line break lets the first line match too. The size is passed because a resource
    // need not end in a null.
    const std::string terminology = '\n' + std::string{static_cast<const char*>(::LoadResource(module, resource)),
                                                       ::SizeofResource(module, resource)};
    // Eight bits bring the toning settings and their curve into the results, so that nested
    // objects are checked as well.
    fCommand.parameters.Put('QhOD', 8);
    fCommand.parameters.Put('QhDg', 0);

    ExpectDeclared(fCommand.parameters, "", terminology);
    ExpectDeclared(Run(fCommand), "", terminology);
}

}  // namespace
}  // namespace Project
