// Every number of the table of settings, walked through each front end: the renderer's
// command line, a scene file, the C interface and the studio's controls take it at both
// ends of its range and at a decimal value (kept exactly), and refuse it just outside,
// each with the table's range in its own words. The studio's controls take the table's
// ranges, keep decimals typed in any locale and name their undo steps as they are labelled.
#include "render/RenderOptions.h"
#include "scene/SceneFile.h"
#include "scene/Settings.h"
#include "studio/Document.h"
#include "studio/MainWindow.h"
#include "studio/Preview.h"
#include "studio/SettingsPanel.h"
#include "trelvin.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// A value written as a person would: as many decimals as the setting keeps.
std::string written(const scene::Setting& setting, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", setting.decimals, value);
    return text;
}

// The smallest step of a value the setting keeps: one of its last decimal.
double lastDecimal(const scene::Setting& setting)
{
    return std::pow(10.0, -setting.decimals);
}

struct Probe {
    const char* what;
    double value;
    bool taken;
};

// Both ends (or just above an open one), just outside each, and a decimal between.
std::vector<Probe> probesOf(const scene::Setting& s)
{
    const double step = lastDecimal(s);
    const double low = s.range.lowOpen ? s.range.low + step : s.range.low;
    std::vector<Probe> probes = {{"lowest", low, true},
                                 {"highest", s.range.high, true},
                                 {"below the range", s.range.lowOpen ? s.range.low : s.range.low - step, false},
                                 {"above the range", s.range.high + step, false}};
    if (s.type == scene::SettingType::Number) {
        // A value with every decimal the setting keeps, none of them zero.
        double between = std::floor(low + (s.range.high - low) / 3);
        for (int d = 1; d <= s.decimals; ++d)
            between += (d % 9 + 1) * std::pow(10.0, -d);
        probes.push_back({"a decimal", std::stod(written(s, between)), true});
    }
    return probes;
}

// What a scene holds once the setting takes `value`, as the table reports it.
scene::SettingValue expected(const scene::Setting& s, double value)
{
    scene::Scene o;
    s.setNumber(o, value);
    return s.value(o);
}

// Types `text` a key at a time, in any script (a key of its own for each character).
void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct Closer {
    void operator()(trelvin_crawl* crawl) const { trelvin_close(crawl); }
};

} // namespace

TEST(Settings, EveryNumberIsTakenAndRefusedAlikeEverywhere)
{
    for (const scene::Setting& s : scene::settings()) {
        if (!s.isNumber() || !s.option)
            continue;  // the frame's size and the intro's times come under options of their own
        const std::string name = std::string(s.option).substr(2);
        for (const Probe& probe : probesOf(s)) {
            SCOPED_TRACE(s.name() + " " + probe.what + ": " + written(s, probe.value));
            const std::string text = written(s, probe.value);
            const std::string mustBe = "must be " + scene::rangeWords(s);

            auto parsed = render::parseOptions({"--out", "a.png", s.option, text});
            if (probe.taken) {
                ASSERT_TRUE(std::holds_alternative<render::RenderOptions>(parsed)) << std::get<std::string>(parsed);
                EXPECT_EQ(s.value(std::get<render::RenderOptions>(parsed).scene), expected(s, probe.value));
            } else {
                ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
                EXPECT_NE(std::get<std::string>(parsed).find(std::string(s.option) + " " + mustBe), std::string::npos)
                    << std::get<std::string>(parsed);
            }

            const std::string json = std::string(R"({"format": "trelvin-scene", "version": 2, ")") + s.group +
                                     R"(": {")" + s.key + R"(": )" + text + "}}";
            auto read = render::readScene(QByteArray::fromStdString(json), QStringLiteral("/"));
            if (probe.taken) {
                ASSERT_TRUE(std::holds_alternative<scene::Scene>(read)) << std::get<std::string>(read);
                EXPECT_EQ(s.value(std::get<scene::Scene>(read)), expected(s, probe.value));
            } else {
                ASSERT_TRUE(std::holds_alternative<std::string>(read));
                EXPECT_NE(std::get<std::string>(read).find(s.name() + " " + mustBe), std::string::npos)
                    << std::get<std::string>(read);
            }

            trelvin_crawl* opened = nullptr;
            ASSERT_EQ(trelvin_open(nullptr, &opened), TRELVIN_OK) << trelvin_error_message();
            std::unique_ptr<trelvin_crawl, Closer> crawl(opened);
            const trelvin_status status = trelvin_set_double(crawl.get(), name.c_str(), probe.value);
            if (probe.taken) {
                EXPECT_EQ(status, TRELVIN_OK) << trelvin_error_message();
                // The string setter takes the same value to the same frame length.
                trelvin_crawl* other = nullptr;
                ASSERT_EQ(trelvin_open(nullptr, &other), TRELVIN_OK);
                std::unique_ptr<trelvin_crawl, Closer> twin(other);
                EXPECT_EQ(trelvin_set(twin.get(), name.c_str(), text.c_str()), TRELVIN_OK) << trelvin_error_message();
            } else {
                EXPECT_EQ(status, TRELVIN_ERROR_SCENE);
                EXPECT_NE(std::string(trelvin_error_message()).find(name + " " + mustBe), std::string::npos)
                    << trelvin_error_message();
            }
        }
    }
}

TEST(Settings, TypedSettersRefuseTheWrongType)
{
    trelvin_crawl* opened = nullptr;
    ASSERT_EQ(trelvin_open(nullptr, &opened), TRELVIN_OK);
    std::unique_ptr<trelvin_crawl, Closer> crawl(opened);
    struct Case {
        const char* what;
        trelvin_status status;
        const char* says;
    };
    const Case cases[] = {
        {"a whole number given a fraction", trelvin_set_double(crawl.get(), "angle", 35.5), "whole number"},
        {"a whole number", trelvin_set_int(crawl.get(), "angle", 40), nullptr},
        {"a decimal given a whole number", trelvin_set_int(crawl.get(), "hold", 2), nullptr},
        {"a switch", trelvin_set_bool(crawl.get(), "horizon-fade", 0), nullptr},
        {"a flag", trelvin_set_bool(crawl.get(), "tile", 1), nullptr},
        {"words", trelvin_set_string(crawl.get(), "align", "justify"), nullptr},
        {"a number as words", trelvin_set_string(crawl.get(), "hold", "2"), "hold does not take words"},
        {"words as a number", trelvin_set_double(crawl.get(), "font", 2), "font does not take a number"},
        {"a number as a switch", trelvin_set_bool(crawl.get(), "speed", 1), "speed does not take on or off"},
        {"no such setting", trelvin_set_int(crawl.get(), "angel", 3), "there is no setting \"angel\""},
        {"a number's own words", trelvin_set_string(crawl.get(), "wrap", "lines"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, c.says ? TRELVIN_ERROR_SCENE : TRELVIN_OK);
    }
    EXPECT_EQ(trelvin_set_string(crawl.get(), "hold", "2"), TRELVIN_ERROR_SCENE);
    EXPECT_NE(std::string(trelvin_error_message()).find("hold does not take words: it takes a number"), std::string::npos)
        << trelvin_error_message();
    // A duration of the sound's length is a word the number takes; without a sound it is
    // refused for that, in the interface's names.
    EXPECT_EQ(trelvin_set_string(crawl.get(), "duration", "audio"), TRELVIN_ERROR_SCENE);
    EXPECT_NE(std::string(trelvin_error_message()).find("duration audio needs audio FILE"), std::string::npos)
        << trelvin_error_message();
}

// Each number box of the settings takes its setting's range, decimals and step; what is
// typed into it, a key at a time, is what the scene holds (with the desktop's decimal
// separator or a point, in English, German and Arabic); a value outside the range cannot
// be typed in.
TEST(Settings, StudioControlsTakeTheTablesRangesAndKeepTypedDecimals)
{
    for (const char* localeName : {"en_US", "de_DE", "ar_EG"}) {
        SCOPED_TRACE(localeName);
        const QLocale locale(QString::fromLatin1(localeName));
        QLocale::setDefault(locale);
        studio::MainWindow window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        int checked = 0;
        for (QAbstractSpinBox* box : window.settings().findChildren<QAbstractSpinBox*>()) {
            const QString name = box->property("setting").toString();
            if (name.isEmpty())
                continue;
            const QStringList parts = name.split(QLatin1Char('.'));
            const scene::Setting* s = scene::settingAt(parts[0].toStdString(), parts[1].toStdString());
            ASSERT_NE(s, nullptr) << name.toStdString();
            SCOPED_TRACE(s->name());
            ++checked;
            if (auto* whole = qobject_cast<QSpinBox*>(box)) {
                EXPECT_EQ(whole->maximum(), int(s->range.high));
                // A low end below the setting's stands for another choice, shown in words.
                if (whole->minimum() != int(s->range.low)) {
                    EXPECT_TRUE(!whole->specialValueText().isEmpty() || s->key == std::string("wrap"));
                }
                continue;
            }
            auto* number = qobject_cast<QDoubleSpinBox*>(box);
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->maximum(), s->range.high);
            EXPECT_EQ(number->decimals(), s->decimals);
            EXPECT_EQ(number->singleStep(), s->step);
            if (number->specialValueText().isEmpty()) {
                EXPECT_NEAR(number->minimum(), s->range.lowOpen ? s->range.low + lastDecimal(*s) : s->range.low, 1e-12);
            }
            if (!number->isEnabled())
                continue;

            for (const Probe& probe : probesOf(*s)) {
                if (probe.what != std::string("a decimal"))
                    continue;
                // With a point, with the desktop's separator, and as the desktop writes
                // numbers (in Arabic, its own digits too).
                QString withPoint = QString::fromStdString(written(*s, probe.value));
                QString withSeparator = withPoint;
                withSeparator.replace(QLatin1Char('.'), locale.decimalPoint());
                const QString asWritten = locale.toString(probe.value, 'f', s->decimals).remove(locale.groupSeparator());
                for (const QString& typed : {withPoint, withSeparator, asWritten}) {
                    SCOPED_TRACE(typed.toStdString());
                    number->setValue(number->maximum());  // from another value each time
                    number->setFocus();
                    number->selectAll();
                    typeInto(number, typed);
                    QTest::keyClick(number, Qt::Key_Return);
                    EXPECT_EQ(s->value(window.document().scene()), scene::SettingValue(probe.value));
                }
            }
            const double before = number->value();
            number->selectAll();
            QTest::keyClicks(number, QString::fromStdString(written(*s, s->range.high * 10 + 1)));
            QTest::keyClick(number, Qt::Key_Return);
            EXPECT_LE(number->value(), s->range.high) << "a value above the range was typed in";
            EXPECT_LE(number->value(), std::max(before, s->range.high));
        }
        EXPECT_GE(checked, 12) << "the number boxes say which setting they hold";
    }
    QLocale::setDefault(QLocale::c());
}

// The undo menu names a step as its control is labelled.
TEST(Settings, UndoStepsAreNamedAsTheirControls)
{
    studio::MainWindow window;
    window.show();
    auto* undo = window.findChild<QAction*>(QStringLiteral("undo"));
    ASSERT_NE(undo, nullptr);
    struct Case {
        const char* setting;
        std::function<void(scene::Scene&)> change;
        const char* named;
    };
    const Case cases[] = {
        {"text.wrap", [](scene::Scene& o) { o.wrapColumns = 30; }, "&Undo Break lines"},
        {"crawl.hold", [](scene::Scene& o) { o.holdSeconds = 3; }, "&Undo Hold at the end"},
        {"intro.color", [](scene::Scene& o) { o.intro.font.rgb = 0x123456; }, "&Undo Intro colour"},
        {"sound.offset", [](scene::Scene& o) { o.audioOffsetSeconds = 1.5; }, "&Undo Sound starts after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        window.document().edit(c.change);
        EXPECT_EQ(undo->text(), c.named);
    }
    // A control that clears another setting as it sets its own is named as itself: a title
    // picture chosen over the title's words.
    window.document().edit([](scene::Scene& o) { o.title.text = "Words first"; });
    window.settings().pickFile = [](const QString&, const QString&) { return QStringLiteral("/pictures/title.png"); };
    auto* row = window.settings().findChild<QWidget*>(QStringLiteral("titleImage"));
    ASSERT_NE(row, nullptr);
    for (QPushButton* button : row->findChildren<QPushButton*>())
        if (button->text().startsWith(QStringLiteral("Choose")))
            button->click();
    EXPECT_EQ(window.document().scene().title.imageFile, "/pictures/title.png");
    EXPECT_EQ(undo->text(), "&Undo Title or a picture");
}

// The number boxes take a decimal as it is begun (".5") and never make a value below the
// range into one ten times it by dropping what Qt takes for a group separator.
TEST(Settings, NumberBoxesTakeWhatIsTypedAndNothingElse)
{
    for (const char* localeName : {"en_US", "de_DE"}) {
        SCOPED_TRACE(localeName);
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
        studio::MainWindow window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        struct Case {
            const char* box;
            const char* typed;
            double kept;
        };
        for (const Case& c : {Case{"introSize", "0.4", 6}, Case{"introSize", "0,4", 6}, Case{"headingScale", "0.2", 1.5},
                              Case{"soundOffset", ".5", 0.5}, Case{"soundOffset", "-.5", -0.5},
                              Case{"soundOffset", ",25", 0.25}}) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            auto* box = window.settings().findChild<QDoubleSpinBox*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            box->selectAll();
            typeInto(box, QString::fromLatin1(c.typed));
            QTest::keyClick(box, Qt::Key_Return);
            window.editor().setFocus();  // and out of the box
            EXPECT_EQ(box->value(), c.kept);
        }
    }
    QLocale::setDefault(QLocale::c());
}

// What the engine says of a scene reaches the preview in the studio's words, naming its
// controls, never the renderer's options.
TEST(Settings, ThePreviewSaysWhatIsWrongInTheStudiosWords)
{
    studio::MainWindow window;
    struct Case {
        const char* what;
        std::function<void(scene::Scene&)> change;
        const char* says;
    };
    const Case cases[] = {
        {"a duration too short for the text", [](scene::Scene& o) { o.duration = 0.05; },
         "Duration: 0.05 s is too short for this text at any speed the crawl takes"},
        {"a duration the intro fills", [](scene::Scene& o) { o.intro.text = "Before"; o.duration = 2; },
         "Duration: 2 s leaves no time for the crawl after the intro's 4.5 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.document().edit([](scene::Scene& o) { o = scene::Scene{}; });
        window.document().edit(c.change);
        window.preview().rebuildNow();
        EXPECT_TRUE(window.preview().problem().contains(QString::fromUtf8(c.says), Qt::CaseInsensitive))
            << window.preview().problem().toStdString();
        EXPECT_FALSE(window.preview().problem().contains(QStringLiteral("--")));
    }
    // A note under the text, where lines kept as written are set smaller.
    window.document().edit([](scene::Scene& o) {
        o = scene::Scene{};
        o.linesAsWritten = true;
    });
    window.document().setText(QString(200, QLatin1Char('w')) + QLatin1Char('\n'));
    window.preview().rebuildNow();
    const auto notes = window.preview().notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_TRUE(notes.front().text.contains(QStringLiteral("(Break lines: To the frame's width)")))
        << notes.front().text.toStdString();
}
