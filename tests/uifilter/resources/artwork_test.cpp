/*
 * Checks that the built library carries exactly the images and cursors that the code asks for. The
 * fixture loads the library and makes it the module from which resources are taken, for the length
 * of one test. Each test then loads every expected name through the real loader and compares the
 * whole list with what the system enumerates, so both a missing and a surplus resource fail.
 */
#include "core/platform/module.h"
#include "core/platform/unique_handle.h"
#include "drawing/tools/look_images.h"
#include "imaging/images/state_image_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Orvix {
namespace {

/// Takes the resources from the built library instead of from the test program.
class LibraryArtwork : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fLibrary);
        SetModuleInstance(fLibrary.get());
    }
    // Points back to the test program before the fixture's member lets go of the library, so later
    // tests do not look into an unloaded module.
    void TearDown() override { SetModuleInstance(::GetModuleHandleW(nullptr)); }

    /// In capitals, as the system keeps them; a number as its digits.
    std::set<std::string> ListResources(const char* type) const {
        std::set<std::string> names;
        const ENUMRESNAMEPROCA add = [](HMODULE, LPCSTR, LPSTR name, LONG_PTR list) -> BOOL {
            // A numbered resource has its number in place of the pointer, so it must be told apart
            // before the name is read as text.
            reinterpret_cast<std::set<std::string>*>(list)->insert(
                IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name)) : name);
            return TRUE;
        };
        ::EnumResourceNamesA(fLibrary.get(), type, add, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

    void ExpectExactly(const char* type, const std::vector<const char*>& names, auto load) const {
        std::set<std::string> expected;
        // A copy, because CharUpperA changes the text in place. The loader gets the name as
        // written, and the set gets it in capitals to match the enumeration.
        for (std::string name : names) {
            EXPECT_FALSE(load(name.c_str()).IsEmpty()) << name;
            expected.insert(::CharUpperA(name.data()));
        }
        EXPECT_EQ(ListResources(type), expected);
    }

    const UniqueLibrary fLibrary{::LoadLibraryW(L"Tonefuse.dll")};
};

TEST_F(LibraryArtwork, HasEveryNamedImageAndNoOther) {
    std::vector images{"SwapAxisL.png", "SwapAxisR.png"};
    images.insert(images.end(), kLookImageNames.begin(), kLookImageNames.end());
    ExpectExactly("PNGf", images, CResourceImage::LoadFromResource);

    // What the dialogs load by name, and the pictures of an alternate look.
    std::vector sets{"P_Reset_SM.png",     "ZoomBack.png",      "ZoomMinus.png",       "ZoomPlus.png",
                     "DiscloseRightX.png", "DiscloseDownX.png", "PopoutRightAqua.png", "PopoutRightGraphite.png"};
    sets.insert(sets.end(), kLookImageSetNames.begin(), kLookImageSetNames.end());
    ExpectExactly("PICn", sets, CStateImageSetRef::FromResourceName);
}

TEST_F(LibraryArtwork, HasEveryCursorAndNoOther) {
    std::set<std::string> expected;
    for (const int id : {26005, 26006, 26008, 26009, 26010, 26021, 26022, 26038, 26039, 26040, 26041, 26042, 26043,
                         26044, 26045, 26046, 26066}) {
        EXPECT_TRUE(::LoadCursorW(fLibrary.get(), MAKEINTRESOURCEW(id))) << id;
        expected.insert(std::to_string(id));
    }
    // The group type is the one whose numbers LoadCursorW takes; the single frames inside a group
    // have numbers of their own.
    EXPECT_EQ(ListResources(reinterpret_cast<const char*>(RT_GROUP_CURSOR)), expected);
}

}  // namespace
}  // namespace Orvix
