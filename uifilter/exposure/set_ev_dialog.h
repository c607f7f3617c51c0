#pragma once

#include "engine/sources/piece.h"
#include "uifilter/exposure/exposure_record.h"
#include "windows/window/dialog.h"

#include <memory>
#include <span>
#include <vector>

namespace Orvix {
class CComboBox;
class CEditNumber;
class CFramePane;
class CGroupPane;
class CMemoryPixmap;
class CPushButton;
class CRadioButton;
class CStaticText;
}  // namespace Orvix

namespace Project {

class PBrightstackUIPlugin;
class PEVThumbnail;

/// The modal dialog that asks for the exposure of every source when the sources' records do not tell how the
/// exposures differ. It shows one source at a time; the user states its exposure time, f-number and ISO, or its EV.
/// Whoever runs it constructs it, loads "PSetEVDialog.qel" into it and reads the records after an accepted run.
class PSetEVDialog : public Orvix::CDialog {
public:
    explicit PSetEVDialog(PBrightstackUIPlugin& plugin);
    ~PSetEVDialog() override;

    /// Whether the run ended with OK.
    bool IsAccepted() const { return fAccepted; }
    int GetSourceCount() const { return static_cast<int>(fRecords.size()); }
    const EVRecord& GetRecord(int source) const { return fRecords.at(source); }
    int GetCurrent() const { return static_cast<int>(fCurrent); }

    /// Seconds.
    virtual double GetExposureTime(int source) const { return GetRecord(source).exposureTime; }
    /// In stops, 2 log2 of the f-number, as the source records hold it.
    virtual double GetAperture(int source) const { return ApertureValue(GetRecord(source).fNumber); }
    virtual double GetISO(int source) const { return GetRecord(source).iso; }

protected:
    void OnReady() override;
    bool DoCommand(const Orvix::CCommandMessage& message) override;
    bool DoValue(const Orvix::CValueMessage& message) override;
    bool DoKeyboard(const Orvix::CKeyboardMessage& message) override;

    /// Makes the thumbnails and the unset records, and shows the first source.
    virtual void Init();
    virtual void FillCombos();
    virtual void UpdateControls();
    /// Previous or next.
    virtual void Navigate(const Orvix::CCommandMessage& message);
    virtual void ReadControls(EVRecord& record);
    virtual void WriteControls(const EVRecord& record);

private:
    enum class Mode { TimeStopISO, EV };

    template <class View>
    View* Find(Orvix::CObjID id) const;

    void SetMode(Mode mode);
    void ShowThumbnail();
    void ShowInCombo(Orvix::CComboBox* box, double number);
    void ShowSourceName();
    void End(bool accepted);

    PBrightstackUIPlugin& fPlugin;
    Orvix::CStr fCaptionTemplate;
    bool fAccepted = false;
    std::uint32_t fCurrent = 0;
    std::vector<std::unique_ptr<Orvix::CMemoryPixmap>> fThumbnails;
    std::vector<EVRecord> fRecords;
    Mode fMode = Mode::TimeStopISO;
};

/// Runs the dialog for the sources and, when the user accepts it, writes what was stated into their records. False
/// when the user cancelled.
bool AskForExposures(PBrightstackUIPlugin& plugin, std::span<LXPiece> sources);

}  // namespace Project
