// The demo's form class: creates every element, sets it up and wires it, frees it in reverse.
#pragma once

#include "crawl/obTrelvin.h"
#include "kit/obButton.h"
#include "kit/obCheckBox.h"
#include "kit/obDoData.h"
#include "kit/obMainForm.h"
#include "kit/obStatusBar.h"
#include "kit/obStrList.h"
#include "kit/obTrackBar.h"

#include <memory>

namespace shell {

class TClassMainForm_6E2E0E0 {
public:
    TClassMainForm_6E2E0E0();
    virtual ~TClassMainForm_6E2E0E0();
    TClassMainForm_6E2E0E0(const TClassMainForm_6E2E0E0&) = delete;
    TClassMainForm_6E2E0E0& operator=(const TClassMainForm_6E2E0E0&) = delete;

    // In the order of creation; members are destroyed in the reverse order.
    std::unique_ptr<kit::TOBMainForm> MainForm;
    std::unique_ptr<crawl::TOBTrelvin> Crawl;
    std::unique_ptr<kit::TOBStatusBar> StatusBar;
    std::unique_ptr<kit::TOBTrackBar> TrackBar;
    std::unique_ptr<kit::TOBCheckBox> CheckBox;
    std::unique_ptr<kit::TOBButton> Button;
    std::unique_ptr<kit::TOBStrList> StrList;
    std::unique_ptr<kit::TOBDoData> DoData;

private:
    void storeLinks();
};

// The running form class, for the program's entry.
extern TClassMainForm_6E2E0E0* ClassMainForm_6E2E0E0;

// Texts shown by the program.
inline constexpr char kFormCaption[] = "Trelvin v1.0 Demo";
inline constexpr char kCheckBoxCaption[] = "Start/Stop";
inline constexpr char kButtonCaption[] = "doText";

} // namespace shell
