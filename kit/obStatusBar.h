// The status-bar host: a bar along the form's bottom edge that gathers the controls its
// panels read, once, on the first tick of a short timer after the message loop starts.
#pragma once

#include "kit/TLink.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace kit {

inline constexpr int kStatusBarAssemblyMs = 20;
inline constexpr int kSizeGripSpacerPx = 15;

class TOBStatusBar {
public:
    // Starts the one-shot assembly timer; its tick can only come from the message loop.
    TOBStatusBar();
    ~TOBStatusBar();
    TOBStatusBar(const TOBStatusBar&) = delete;
    TOBStatusBar& operator=(const TOBStatusBar&) = delete;

    int Height = 24;
    bool SizeGrip = true;
    int Spacing = 2;

    void setPanelCount(int count);
    // Reader slot of panel `index`: links to the control it hosts.
    TReaderSlot& panel(int index) { return m_panels.at(size_t(index)); }

    QWidget* bar() const { return m_bar; }
    bool isAssembled() const { return m_timer == nullptr; }

    // The assembly; the timer calls it. Public so that it can be driven without a loop.
    void assemble();

private:
    QWidget* makeBar(QWidget& form);

    std::vector<TReaderSlot> m_panels;
    std::unique_ptr<QTimer> m_timer;
    QPointer<QWidget> m_bar;
};

} // namespace kit
