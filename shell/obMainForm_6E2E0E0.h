// The demo's form class: creates every element, sets it up and wires it, frees it in reverse.
#pragma once

#include "crawl/obTrelvin.h"
#include "kit/obMainForm.h"

#include <memory>

namespace shell {

class TClassMainForm_6E2E0E0 {
public:
    TClassMainForm_6E2E0E0();
    virtual ~TClassMainForm_6E2E0E0();
    TClassMainForm_6E2E0E0(const TClassMainForm_6E2E0E0&) = delete;
    TClassMainForm_6E2E0E0& operator=(const TClassMainForm_6E2E0E0&) = delete;

    // In the order of creation; members are destroyed in reverse order. The control
    // strip (status bar, track bar, check box, button, string list, data relay) follows
    // the crawl here.
    std::unique_ptr<kit::TOBMainForm> MainForm;
    std::unique_ptr<crawl::TOBTrelvin> Crawl;
};

// The running form class, for the program's entry.
extern TClassMainForm_6E2E0E0* ClassMainForm_6E2E0E0;

// Texts shown by the program.
inline constexpr char kFormCaption[] = "Trelvin v1.0 Demo";

} // namespace shell
