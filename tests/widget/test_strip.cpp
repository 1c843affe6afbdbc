// The demo's control strip on the offscreen platform: assembly into the status bar, and the
// road from each control through the links to the crawl.
#include "kit/Resources.h"
#include "kit/TextLines.h"
#include "resources/ProgramResources.h"
#include "shell/obMainForm_6E2E0E0.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

using shell::TClassMainForm_6E2E0E0;

namespace {

// Drives the strip's check box, track bar and button through real Qt clicks, slider actions and
// key events, then reads the result on the crawl or on the bar. Values travel from a control
// through its link to a receiver, and only while the shared delivery gate is open, which Start()
// does. Recorder stands in as such a receiver and keeps what arrives in order. The Strip fixture
// builds and frees the form around a test, while the last three tests work on single elements
// without a form.
struct Recorder {
    std::vector<kit::TData> values;
    void doRecord(const kit::TData& value) { values.push_back(value); }
};

class Strip : public ::testing::Test {
protected:
    // A form built before Start() must find the gate closed, whatever an earlier test left behind.
    void SetUp() override { kit::DeliveryGate::close(); }
    // The window goes before the form, as at the end of the program's loop. The check for a form
    // lets a test call this itself: the framework's own call afterwards then finds nothing left to
    // free. Reinstalling the program's resources undoes a test that swapped the table.
    void TearDown() override
    {
        if (form) {
            form->MainForm->releaseWindow();
            form.reset();
        }
        kit::DeliveryGate::close();
        kit::installResources(programResources());
    }

    TClassMainForm_6E2E0E0& start()
    {
        form = std::make_unique<TClassMainForm_6E2E0E0>();
        form->MainForm->Start();
        return *form;
    }

    // These three casts hold only while the window exists, since releasing it destroys the
    // controls.
    QSlider* slider() const { return static_cast<QSlider*>(form->TrackBar->control()); }
    QCheckBox* checkBox() const { return static_cast<QCheckBox*>(form->CheckBox->control()); }
    QPushButton* button() const { return static_cast<QPushButton*>(form->Button->control()); }

    std::unique_ptr<TClassMainForm_6E2E0E0> form;
};

// Both events go straight to the target and are handled before this returns, so no event loop is
// needed. The release matters because a Qt button toggles on the release of the space bar, not on
// its press. It still goes to the target even if the press moved the focus.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

} // namespace

TEST_F(Strip, AssemblyGathersTheControlsIntoTheBar)
{
    TClassMainForm_6E2E0E0& f = start();
    QWidget* window = f.MainForm->window();
    struct Design {
        QWidget* control;
        QRect bounds;
        int barX;
    };
    // The controls stand in bar order with a gap of 2 between them: 2 + 75 + 2 = 79, then 79 + 100
    // + 2 = 181. Heights become 20 whatever the design says, so the track bar shrinks from 30, and
    // 2 + 20 + 2 fills the bar's 24.
    const Design controls[] = {{checkBox(), {255, 105, 75, 20}, 2},
                               {slider(), {215, 80, 100, 30}, 79},
                               {button(), {350, 55, 55, 20}, 181}};
    for (const Design& d : controls) {
        EXPECT_EQ(d.control->parentWidget(), window);
        EXPECT_EQ(d.control->geometry(), d.bounds) << "design bounds before the assembly";
    }
    // Both sizes are taken before the assembly because the window grows by the bar's 24, which is
    // how the crawl can keep its height.
    const QSize before = window->size();
    const int crawlHeight = f.Crawl->control()->height();
    EXPECT_FALSE(f.StatusBar->isAssembled());

    f.StatusBar->assemble();

    ASSERT_NE(f.StatusBar->bar(), nullptr);
    QWidget* bar = f.StatusBar->bar();
    EXPECT_TRUE(f.StatusBar->isAssembled());
    EXPECT_EQ(window->size(), QSize(before.width(), before.height() + 24));
    EXPECT_EQ(bar->geometry(), QRect(0, window->height() - 24, window->width(), 24));
    EXPECT_EQ(f.Crawl->control()->height(), crawlHeight) << "the crawl keeps its height";
    for (const Design& d : controls) {
        EXPECT_EQ(d.control->parentWidget(), bar);
        EXPECT_EQ(d.control->geometry(), QRect(d.barX, 2, d.bounds.width(), 20));
        EXPECT_TRUE(d.control->isVisible());
    }
    f.StatusBar->assemble();  // once only
    EXPECT_EQ(window->height(), before.height() + 24);
}

TEST_F(Strip, AnUnassignedPanelEndsTheAssembly)
{
    struct Row {
        const char* shows;
        int unassigned;
        bool bar;
        int inBar;
    };
    // The assembly stops at the first unassigned panel, even if later ones are assigned. With
    // panel 1 emptied, only control 0 moves; the button stays in the window although panel 2 still
    // has its link.
    const Row rows[] = {{"panel 0: no bar at all", 0, false, 0}, {"panel 1: only the check box", 1, true, 1},
                        {"panel 2: check box and track bar", 2, true, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        TClassMainForm_6E2E0E0& f = start();
        f.StatusBar->panel(row.unassigned).set(kit::TReaderLink{});
        const QSize before = f.MainForm->window()->size();
        f.StatusBar->assemble();
        EXPECT_EQ(f.StatusBar->bar() != nullptr, row.bar);
        const QWidget* controls[] = {checkBox(), slider(), button()};
        for (int i = 0; i < 3; ++i) {
            const QWidget* parent = controls[i]->parentWidget();
            EXPECT_EQ(parent == f.MainForm->window(), i >= row.inBar) << "control " << i;
        }
        if (!row.bar) {
            EXPECT_EQ(f.MainForm->window()->size(), before);
            EXPECT_EQ(checkBox()->geometry(), QRect(255, 105, 75, 20));
        }
        // start() builds the new form before its assignment drops the old one, so without this
        // call two forms would exist at once behind one global pointer.
        TearDown();
    }
}

TEST_F(Strip, ButtonBringsTheSecondTextAndRestartsWithoutStarting)
{
    TClassMainForm_6E2E0E0& f = start();
    // The timer is not running, so ticks are made by hand. They move the crawl off 0, without
    // which the reset after the click would prove nothing.
    for (int i = 0; i < 40; ++i)
        f.Crawl->Tick();
    ASSERT_GT(f.Crawl->Position, 0);
    for (int click = 0; click < 2; ++click) {
        button()->click();
        EXPECT_EQ(f.Crawl->Text.size(), 627u);
        EXPECT_EQ(f.Crawl->Text.substr(625), "\r\n");
        // Compared line by line because the list writes CR LF after its last line too, whether or
        // not the resource ends with one: 625 characters plus 2 give 627.
        EXPECT_EQ(kit::splitLines(f.Crawl->Text), kit::splitLines(kit::LoadTextResource("STR2")));
        EXPECT_EQ(f.Crawl->Position, 0);
        EXPECT_FALSE(f.Crawl->Timer->isActive());
        f.Crawl->Tick();
    }
}

TEST_F(Strip, CheckBoxStartsAndStopsTheCrawl)
{
    TClassMainForm_6E2E0E0& f = start();
    EXPECT_FALSE(checkBox()->isChecked());
    EXPECT_FALSE(f.Crawl->Timer->isActive());
    checkBox()->click();
    EXPECT_TRUE(f.Crawl->Timer->isActive());
    f.Crawl->Tick();
    f.Crawl->Tick();
    checkBox()->click();
    EXPECT_FALSE(f.Crawl->Timer->isActive());
    // The exact comparison further down works because no tick runs between the stop and the
    // restart.
    const float stoppedAt = f.Crawl->Position;
    checkBox()->setFocus();
    pressKey(checkBox(), Qt::Key_Space);
    EXPECT_TRUE(checkBox()->isChecked());
    EXPECT_TRUE(f.Crawl->Timer->isActive()) << "the space bar toggles it too";
    EXPECT_EQ(f.Crawl->Position, stoppedAt) << "resumes where it stopped";
}

TEST_F(Strip, TrackBarMovesReachTheAngle)
{
    TClassMainForm_6E2E0E0& f = start();
    EXPECT_EQ(slider()->value(), 35);
    EXPECT_EQ(f.Crawl->Angle, 35);
    Recorder sent;
    // The track bar's link is kept aside and replaced, so the crawl's angle does not follow while
    // the moves are recorded.
    kit::TLink toCrawl = f.TrackBar->onChange.link();
    f.TrackBar->onChange.set(kit::linkTo<&Recorder::doRecord>(sent, 1));

    // From 35 a single step gives 36, and a page step from the minimum 22 gives 31. The repeated
    // minimum must be reported as well, although Qt's valueChanged signal stays silent when the
    // value is the same.
    slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    slider()->triggerAction(QAbstractSlider::SliderToMinimum);
    slider()->triggerAction(QAbstractSlider::SliderToMinimum);  // already there: still reported
    slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    slider()->triggerAction(QAbstractSlider::SliderToMaximum);
    slider()->setSliderDown(true);
    for (const int position : {60, 40, 22, 70})
        slider()->setSliderPosition(position);
    slider()->setSliderDown(false);  // the end of the track sends nothing
    std::vector<int> values;
    for (const kit::TData& value : sent.values)
        values.push_back(kit::DataToInt(value));
    const std::vector<int> expected = {36, 22, 22, 31, 70, 60, 40, 22, 70};
    EXPECT_EQ(values, expected);

    // The recorder dies with this test body while the form lives on until TearDown, so the link
    // must not keep pointing at it.
    f.TrackBar->onChange.set(toCrawl);
    slider()->setFocus();
    pressKey(slider(), Qt::Key_Home);
    EXPECT_EQ(f.Crawl->Angle, 22);
    pressKey(slider(), Qt::Key_End);
    EXPECT_EQ(f.Crawl->Angle, 70);
    pressKey(slider(), Qt::Key_Left);
    EXPECT_EQ(f.Crawl->Angle, 69);
}

TEST_F(Strip, EventsBeforeTheStartRoutineReachNothing)
{
    // Built without start(), so the gate is still closed. Qt's own check state flips all the same:
    // the first click checks the box unheard, the second, after Start(), clears it, and the third
    // checks it and starts the timer.
    form = std::make_unique<TClassMainForm_6E2E0E0>();
    checkBox()->click();
    button()->click();
    slider()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_FALSE(form->Crawl->Timer->isActive());
    EXPECT_EQ(form->Crawl->Text.size(), 468u);
    EXPECT_EQ(form->Crawl->Angle, 35);
    form->MainForm->Start();
    checkBox()->click();  // now checked again: the click is the second one
    EXPECT_FALSE(form->Crawl->Timer->isActive());
    checkBox()->click();
    EXPECT_TRUE(form->Crawl->Timer->isActive());
}

TEST_F(Strip, WithoutTheSecondTextTheButtonEmptiesTheCrawl)
{
    std::vector<kit::ResourceEntry> table;
    for (const kit::ResourceEntry& entry : programResources()) {
        if (entry.name != "STR2")
            table.push_back(entry);
    }
    // The reduced table has to be in place before the form is built, or the list could already
    // hold the second text.
    kit::installResources(table);
    TClassMainForm_6E2E0E0& f = start();
    EXPECT_TRUE(f.StrList->lines().empty());
    button()->click();
    EXPECT_EQ(f.Crawl->Text, "");
    f.Crawl->Tick();
    EXPECT_EQ(f.Crawl->Position, 0);
}

TEST_F(Strip, TabMovesTheFocusAndArrowsDoNot)
{
    TClassMainForm_6E2E0E0& f = start();
    f.StatusBar->assemble();
    // QApplication::focusWidget() reports a widget only within the active window, so the window is
    // activated first.
    QApplication::setActiveWindow(f.MainForm->window());
    checkBox()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), checkBox());
    // By default Qt's buttons pass the focus to a neighbour on arrow keys. The track bar is left
    // out of these loops because it uses the same keys to move.
    const int keys[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp};
    for (const int key : keys)
        pressKey(checkBox(), key);
    EXPECT_EQ(QApplication::focusWidget(), checkBox()) << "arrow and page keys keep the focus";
    pressKey(checkBox(), Qt::Key_Tab);
    // Tab order differs from the order in the bar: check box, button, track bar.
    EXPECT_EQ(QApplication::focusWidget(), button());
    for (const int key : keys)
        pressKey(button(), key);
    EXPECT_EQ(QApplication::focusWidget(), button());
    pressKey(button(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), slider());
    pressKey(slider(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), button());
    pressKey(button(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), checkBox());
}

TEST(StringList, TextRule)
{
    struct Row {
        const char* shows;
        std::string text;
        std::string read;
    };
    // The row with the NUL passes its length, 9, because a string built from the bare literal
    // would stop at the NUL and never test the rule.
    const Row rows[] = {
        {"every line gets CR LF", "a\r\nb", "a\r\nb\r\n"},
        {"a final CR LF adds no line", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"empty text, no lines", "", ""},
        {"the text ends at its first NUL", std::string("a\r\nb\0c\r\nd", 9), "a\r\nb\r\n"},
        {"a lone LF stays inside its line", "a\nb", "a\nb\r\n"},
        {"a lone CR breaks", "a\rb", "a\r\nb\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        kit::TOBStrList list;
        list.setText(row.text);
        EXPECT_EQ(kit::DataToText(list.getText()), row.read);
    }
}

TEST(DataRelay, SendsWhatItsSourceReads)
{
    // No form is started here, so the gate is opened by hand and closed again at the end.
    kit::DeliveryGate::open();
    Recorder out;
    kit::TOBStrList list;
    list.setText("x");
    kit::TOBDoData relay;
    relay.onRelay.set(kit::linkTo<&Recorder::doRecord>(out, 2));
    // The incoming 5 only triggers the relay and is not passed on: the first output is of kind
    // None, the second is the list's text.
    relay.doRelay(kit::TData::fromInt(5));  // no source: the stored value (none)
    relay.Source.set(kit::readerOf<&kit::TOBStrList::getText>(list, 0));
    relay.doRelay(kit::TData::fromInt(5));
    ASSERT_EQ(out.values.size(), 2u);
    EXPECT_EQ(out.values[0].kind, kit::DataKind::None);
    EXPECT_EQ(kit::DataToText(out.values[1]), "x\r\n");
    kit::TOBDoData unlinked;
    unlinked.doRelay({});  // nothing to send it to: nothing happens
    kit::DeliveryGate::close();
}

TEST(GetControl, APanelRecognisesOnlyControls)
{
    QWidget parent;
    kit::TOBCheckBox box(&parent);
    box.Init();
    EXPECT_EQ(kit::DataToControl(box.getControl()), box.control());
    EXPECT_EQ(kit::DataToControl(kit::TData::fromInt(0)), nullptr);
    EXPECT_EQ(kit::DataToControl(kit::TData::fromText("x")), nullptr);
    EXPECT_EQ(kit::DataToControl(kit::TData{}), nullptr);
    // A control's value reads as the text "0", yet the integer 0 above is not taken for a control,
    // so the kind decides and not the number.
    EXPECT_EQ(kit::DataToText(box.getControl()), "0");
}
