/*
 * Turns the command line's arguments into a checked Options, or throws BadInput with a message
 * that names what is wrong. ParseOptions walks the arguments once: options with a value go through
 * a table of setters, and what is no option becomes an image. A setter judges only its own text.
 * What depends on several arguments, such as the depth that suits the output or the number of
 * times for the images, waits until the walk is over, so options may come in any order. The checks
 * then go from the names themselves to the files on disk.
 */
#include "host/program/options.h"

#include "core/platform/win32.h"
#include "host/program/file_clashes.h"
#include "host/program/toned_output.h"
#include "host/sample/sample_scene.h"
#include "host/system/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace StandIn {
namespace {

// Printed word for word, so the line breaks and indents here are what the user sees. The options,
// defaults and limits that it states are set elsewhere in code, as in kValueOptions, kDepths and
// Options, and have to be changed together with it.
constexpr std::string_view kHelpText = R"(Merges bracketed photographs into one HDR image with the Tonefuse plug-in.

Usage: scripts/run [--silent] [-o FILE] [--depth 8|16|32] [--times T,T,...]
                   [--ghost-reference N] [--report FILE] [IMAGE...]
       (on Windows, tonefuse-host.exe in place of scripts/run)

  IMAGE...             Two or more JPEG, PNG or TIFF files of one size and kind: RGB or
                       grey, 8 or 16 bits. They are neither aligned nor rotated. Alpha is
                       dropped and palettes are expanded; CMYK, floating point, TIFF
                       compressed as JPEG, LZMA, Zstandard or WebP or in planes, a
                       camera's raw file laid out as TIFF (such as DNG and NEF), and
                       pictures too large for the system's decoder or the machine's memory
                       are refused from their headers, and a file whose compressed pixels
                       are damaged before it is merged. Without any, a generated sample
                       bracket is merged.
  --silent             Show no dialog; alerts go to standard error. Without a display,
                       every run is silent.
  -o FILE              Where the result goes (default merged.png): a toned PNG or TIFF
                       picture (.png, .tif) at 8 or 16 bits, or the radiance as a portable
                       float map (.pfm). When 32 bits are chosen, the .pfm of the same name
                       is written; when 8 or 16 are chosen for a .pfm, the .png of that
                       name. An existing file is replaced only by a complete one, written
                       beside it as .NAME.PID-N.tonefuse-draft, which goes with the run
                       however it ends; no other file there is touched. Neither the result
                       nor the report may be one of the images, by any name or link.
  --depth 8|16|32      The result's bits per channel, which the dialog can change (default
                       16, or 32 for a .pfm file).
  --times T,T,...      The exposure times in seconds, such as 1/60,1/15,0.5, in the order
                       of the images. Without it they come from the EXIF data of JPEG, PNG
                       and TIFF files, as f-number and ISO always do; where that tells none,
                       or all are the same, a run that is not silent asks for them.
                       Exposures that the pixels belie are refused: a brighter image
                       stated as the shorter, or stops far from those measured.
  --ghost-reference N  Remove what moved, keeping it as image N shows it: 0 is the
                       brightest, 1 the next, and so on; it takes three images or more.
                       In the dialog it is the user's choice, which starts with nothing
                       removed.
  --report FILE        Write the plug-in's result, the timings and the result descriptor
                       as JSON, replacing an existing report only by a complete one.
  --help               Show this text.
  --                   Take all that follows as images.

From a Unix shell, names are read as its kernel reads them: ".." goes up from where a link
leads, a link at the result or the report is written through and stays, and files that
would share a folder and a name but for its case clash, as Windows takes them. Refused
before any work: a name with a backslash, an empty name, a relative name once the working
folder is gone, a path through /proc/self or /dev/fd, and a link that leads to no file or
to itself.

The path written is printed. On a terminal, a step that takes longer than a second shows
its progress on standard error. Exit status: 0 done, 1 failed or cancelled, 2 bad arguments
or input, or a result that cannot be written (the file that was there stays as it was),
130 interrupted (nothing more is written, and the run's files are removed; once the result
is in place, the run ends as it would have).
)";

// In lower case, since HasExtension lowers only the path's letters before it compares.
constexpr std::string_view kFloatMapExtension = ".pfm";
constexpr int kFloatMapDepth = 32;
constexpr int kDepths[] = {8, 16, kFloatMapDepth};
/// Removing what moved takes one image to keep it as, and two others to tell it from.
constexpr int kMinGhostImages = 3;
/// What a name that is not UTF-8 reaches the program with, in place of each byte that is not.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// A number or a fraction.
double ParseTime(std::string_view text) {
    // TakeUntil works on this copy, which leaves `text` whole for the error message.
    std::string_view rest = text;
    // Tells "0.5", whose denominator is 1, from a fraction whose denominator has to be read.
    const bool isFraction = text.find('/') != text.npos;
    // Text that is no number becomes 0, which the check below refuses along with a true zero. The
    // numerator has to be taken first, as the denominator is read from what then remains in
    // `rest`.
    const double numerator = ParseNumber<double>(TakeUntil(rest, '/')).value_or(0);
    const double denominator = isFraction ? ParseNumber<double>(rest).value_or(0) : 1;
    // Two good numbers can still give a useless quotient: isnormal refuses one that overflows to
    // infinity or sinks to zero or a subnormal. A NaN fails the comparisons. 1/60 passes as about
    // 0.0167.
    if (!(numerator > 0 && denominator > 0 && std::isnormal(numerator / denominator))) {
        throw BadInput{"--times: '" + std::string{text} + "' is no exposure time; write seconds as 1/60 or 0.5"};
    }
    return numerator / denominator;
}

/// One time after each comma, and one before the first.
void SetTimes(Options& options, std::string_view list) {
    constexpr auto kExample = "; write the times as 1/60,1/15,0.5";
    // A second --times replaces the first list instead of adding to it.
    options.times.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // Without a further comma, `comma` is npos and substr stops at the end of the list. For
        // "1," the second round starts at 2, the list's length, which substr still allows, and
        // yields an empty time.
        const std::string_view time = list.substr(start, comma - start);
        if (time.empty() && list.empty()) throw BadInput{std::string{"--times: no time is given"} + kExample};
        // An empty time at the start means a leading comma, as in ",0.5"; anywhere later it
        // follows a comma, as in "1/60,,0.5", where the second round finds start and comma both at
        // 5.
        if (time.empty()) {
            throw BadInput{"--times: '" + std::string{list} + "' has a comma with no time " +
                           (start == 0 ? "before" : "after") + " it" + kExample};
        }
        options.times.push_back(ParseTime(time));
        if (comma == list.npos) return;
        start = comma + 1;
    }
}

void SetDepth(Options& options, std::string_view text) {
    // 0 stands for text that is no number; it is not among kDepths, so one check refuses both.
    options.depth = ParseNumber<int>(text).value_or(0);
    if (std::ranges::count(kDepths, options.depth) == 0) {
        throw BadInput{"--depth: '" + std::string{text} + "' is no depth; give 8, 16 or 32"};
    }
    // Lets CheckOutput tell a 16 that was asked for from the default 16.
    options.isDepthGiven = true;
}

// Only the form is checked here. Whether such an image exists is left to CheckCounts, because
// images may still follow on the command line.
void SetGhostReference(Options& options, std::string_view text) {
    options.ghostReference = ParseNumber<int>(text);
    if (!options.ghostReference) {
        throw BadInput{"--ghost-reference: '" + std::string{text} +
                       "' is no number; give an image's place, 0 for the brightest"};
    }
}

struct ValueOption {
    std::string_view name;
    void (*set)(Options&, std::string_view value);
};

// A new option that takes a value needs only a row here. The setters of -o and --report just store
// the path, which is checked after the walk; given twice, the last one counts.
constexpr ValueOption kValueOptions[] = {
    {"-o", [](Options& options, std::string_view path) { options.output = {std::string{path}}; }},
    {"--report", [](Options& options, std::string_view path) { options.report = {std::string{path}}; }},
    {"--depth", SetDepth},
    {"--times", SetTimes},
    {"--ghost-reference", SetGhostReference},
};

// The reference points into the constant table, so it stays valid. A lone "-" ends up here too and
// is refused as an unknown option.
const ValueOption& FindValueOption(const std::string& name) {
    const auto option = std::ranges::find(kValueOptions, name, &ValueOption::name);
    if (option == std::end(kValueOptions)) throw BadInput{name + ": there is no such option; see --help"};
    return *option;
}

bool HasExtension(std::string_view path, std::string_view extension) {
    // Without a dot, rfind gives npos, which min turns into the path's length, so `end` is empty
    // and matches no extension. "a.b/c" gives ".b/c", which matches none either.
    const std::string_view end = path.substr(std::min(path.rfind('.'), path.size()));
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // the bytes of UTF-8 names can be as plain char.
    return std::ranges::equal(end, extension, {}, [](unsigned char letter) { return std::tolower(letter); });
}

/// Refuses a name that no file could have, before anything is read or written.
void CheckName(const CallerPath& path) {
    path.CheckUsable();
    if (path.text.find(kReplacementCharacter) != std::string::npos) {
        throw BadInput{path.text +
                       ": a byte of this name is not UTF-8, so no file can be found or made by it; rename "
                       "the file or its folder in UTF-8"};
    }
    if (path.HasOverlongName()) {
        throw BadInput{path.text + ": a name in this path is longer than file systems take (255 bytes); shorten it"};
    }
}

/// Settles the depth: the one given, or the one that suits the output. A .pfm's name stands for its .png at 8 or 16.
void CheckOutput(Options& options) {
    const std::string& path = options.output.text;
    const DWORD attributes = ::GetFileAttributesW(options.output.GetNative().c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so the folder bit alone would make a path that
    // leads nowhere look like a folder.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw BadInput{path + ": this is a folder; name a file in it, such as " + path +
                       (path.ends_with('/') || path.ends_with('\\') ? "" : "/") + "merged.png"};
    }
    if (HasExtension(path, kFloatMapExtension)) {
        // A depth that was given stays, even 8 or 16 with a .pfm; GetOutputPath later settles the
        // name from both.
        if (!options.isDepthGiven) options.depth = kFloatMapDepth;
    } else if (!IsPictureName(path)) {
        throw BadInput{path + ": this kind of file cannot be written; end the name in .png, .tif or .pfm"};
    }
}

void CheckCounts(const Options& options) {
    // Without images the sample bracket is merged, so times and ghost reference are held against
    // its number of exposures.
    const auto count = static_cast<int>(options.images.empty() ? std::size(kSampleTimes) : options.images.size());
    if (count == 1) throw BadInput{options.images[0].text + ": one image is no bracket; name at least two"};
    if (!options.times.empty() && std::ssize(options.times) != count) {
        throw BadInput{"--times: " + std::to_string(options.times.size()) + " given for " + std::to_string(count) +
                       " images; give one for each, in their order"};
    }
    if (options.ghostReference && count < kMinGhostImages) {
        throw BadInput{"--ghost-reference: removing what moved takes " + std::to_string(kMinGhostImages) +
                       " images or more, and " + std::to_string(count) + " are given; leave it out"};
    }
    // With three images the places run from 0 to 2. Too few images are refused before this, so
    // that the message about them comes first.
    if (options.ghostReference && (*options.ghostReference < 0 || *options.ghostReference >= count)) {
        throw BadInput{"--ghost-reference: there is no such image; give 0 (the brightest) to " +
                       std::to_string(count - 1)};
    }
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    bool areOptionsOver = false;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // `next` moves on at once, so below it already points at the option's value, if there is
        // one.
        const std::string& argument = *next++;
        // An empty argument counts as an image as well, and is left for CheckName to judge.
        if (areOptionsOver || !argument.starts_with('-')) {
            options.images.push_back({argument});
        } else if (argument == "--") {
            areOptionsOver = true;
        } else if (argument == "--silent") {
            options.isSilent = true;
        } else if (argument == "--help") {
            options.wantsHelp = true;
            // Skips all the checks below, so help is shown whatever the images and the output are.
            // A bad option before --help still throws, as the arguments are taken in order.
            return options;
        } else {
            // Looked up before its value, so that an unknown option at the end is reported as
            // unknown and not as lacking a value.
            const ValueOption& option = FindValueOption(argument);
            // A value may start with a dash: "--ghost-reference -1" reaches the setter, and
            // CheckCounts refuses it.
            if (next == arguments.end() || next->empty())
                throw BadInput{argument + ": its value is missing; see --help"};
            option.set(options, *next++);
        }
    }
    // Names come first, since CheckOutput and CheckFileClashes look them up on disk.
    for (const CallerPath& image : options.images)
        CheckName(image);
    CheckName(options.output);
    if (options.report) CheckName(*options.report);
    CheckOutput(options);
    CheckCounts(options);
    // Comes after CheckOutput, because the names that the result may take are worked out from the
    // depth settled there.
    CheckFileClashes(options);
    return options;
}

std::string_view GetHelpText() {
    return kHelpText;
}

}  // namespace StandIn
