// The demo's form class on the offscreen platform: building, the start routine, teardown.
#include "kit/TLink.h"
#include "shell/obMainForm_6E2E0E0.h"

#include <gtest/gtest.h>

// Builds the form with delivery closed, starts it, resizes it and takes it down, checking the
// state at each stage. Start() opens the gate and shows the window, and from then on the crawl and
// its back buffer follow the window's size. Teardown has a fixed order: releaseWindow() first,
// which leaves control() null, then the form, whose end clears the global pointer.
TEST(FormClass, HiddenUntilStartedThenShownAndFreedOnce)
{
    // The gate is shared state, so shutting it first makes the later check prove that construction
    // leaves it closed.
    kit::DeliveryGate::close();
    auto form = std::make_unique<shell::TClassMainForm_6E2E0E0>();
    EXPECT_EQ(shell::ClassMainForm_6E2E0E0, form.get());
    QWidget* window = form->MainForm->window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Trelvin v1.0 Demo");
    ASSERT_NE(form->Crawl->control(), nullptr);
    EXPECT_EQ(form->Crawl->control()->parentWidget(), window);
    EXPECT_FALSE(form->Crawl->Timer->isActive());
    EXPECT_EQ(form->Crawl->Angle, 35);
    EXPECT_EQ(form->Crawl->Text.size(), 468u);
    EXPECT_FALSE(kit::DeliveryGate::isOpen());

    form->MainForm->Start();
    EXPECT_TRUE(kit::DeliveryGate::isOpen());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->Crawl->control()->size(), window->size()) << "the crawl fills the client area";
    window->resize(640, 480);
    EXPECT_EQ(form->Crawl->control()->size(), QSize(640, 480));
    EXPECT_EQ(form->Crawl->BackBuffer->width(), 640);

    // The loop's end destroys the windows; freeing the elements afterwards destroys nothing twice.
    form->MainForm->releaseWindow();
    EXPECT_EQ(form->Crawl->control(), nullptr);
    form.reset();
    EXPECT_EQ(shell::ClassMainForm_6E2E0E0, nullptr);
    kit::DeliveryGate::close();
}
