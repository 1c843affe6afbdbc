// The settings panel: one control per setting, each bound to the document both ways.
#include "studio/SettingsPanel.h"

#include "scene/Presets.h"

#include "studio/DecimalBox.h"
#include "studio/Document.h"
#include "io/MovingPicture.h"

#include <QAbstractSpinBox>
#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace studio {

namespace {

// Masks off the top byte and pads to six digits, so 0x0000FF becomes "#0000FF" and not "#FF".
QString hexOf(uint32_t rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The colour's name where it has one, else the named colour it is closest to.
QString colourWords(uint32_t rgb)
{
    // Scene colours are plain 0xRRGGBB numbers. The top byte is filled in because a QRgb carries
    // its alpha there.
    const QColor color = QColor::fromRgb(QRgb(0xFF000000u | rgb));
    QString nearest;
    int best = INT_MAX;
    for (const QString& name : QColor::colorNames()) {
        const QColor named = QColor::fromString(name);
        // Squared distance in red, green and blue. The root is not needed, since only the order of
        // the distances counts. The comparison below is strict, so where two names share one
        // colour, as aqua and cyan do, the first in Qt's list is kept.
        const int d = (named.red() - color.red()) * (named.red() - color.red()) +
                      (named.green() - color.green()) * (named.green() - color.green()) +
                      (named.blue() - color.blue()) * (named.blue() - color.blue());
        if (d < best)
            best = d, nearest = name;
    }
    // Said in the language: "gold" as its speakers name it.
    const QString said = QCoreApplication::translate("colours", nearest.toLatin1().constData());
    // A distance of 0 means the name is exact: 0xFFD700 is said as gold with its code. 0xFFD800 is
    // 1 away in green alone, so it is said as close to gold.
    return best == 0 ? SettingsPanel::tr("%1, %2").arg(said, hexOf(rgb))
                     : SettingsPanel::tr("close to %1, %2").arg(said, hexOf(rgb));
}

// Paints a colour button in its own colour and gives it a spoken name. Called from the refresher
// that colorButton() registers, so text, name and style follow the scene at each refresh.
void showColor(QPushButton* button, uint32_t rgb, const QString& title)
{
    const QColor color = QColor::fromRgb(QRgb(0xFF000000u | rgb));
    // Kept in its own order in a right-to-left layout ("#FFFF00", not "FFFF00#").
    button->setText(QChar(0x2066) + hexOf(rgb) + QChar(0x2069));
    button->setAccessibleName(SettingsPanel::tr("%1: %2").arg(title, colourWords(rgb)));
    // Greyed while it does nothing (no outline, no shadow), as the other controls are.
    const QColor greyed = QColor::fromRgbF(0.3f * color.redF() + 0.35f, 0.3f * color.greenF() + 0.35f, 0.3f * color.blueF() + 0.35f);
    // The lettering is chosen by the brightness behind it: over 140 it is dark, otherwise light.
    // Yellow has a qGray of 215 and gets black; pure blue has 39 and gets white. The greyed colour
    // is squeezed into the middle of the scale, black coming out near 89 and white near 166, so
    // the disabled lettering needs its own choice on the same threshold.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; } "
                                         "QPushButton:disabled { background: %3; color: %4; border: 1px dashed palette(mid); }")
                              .arg(color.name(), qGray(color.rgb()) > 140 ? QStringLiteral("black") : QStringLiteral("white"),
                                   greyed.name(), qGray(greyed.rgb()) > 140 ? QStringLiteral("#505050") : QStringLiteral("#C0C0C0")));
}

// A form row of a control that takes the room and a smaller one beside it.
QWidget* sideBySide(QWidget* wide, QWidget* beside)
{
    // Made without a parent: the form the row is added to takes it over, and with it the two
    // controls inside.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the spare width to this control, while the one beside it stays at its
    // natural size.
    layout->addWidget(wide, 1);
    layout->addWidget(beside);
    return row;
}

// The order here is the order of the alignment list, whose index is used to look up this table in
// both directions. The names are only marked for translation; the words are translated when the
// list is filled.
const std::pair<const char*, crawl::LineAlign> kAligns[] = {{QT_TRANSLATE_NOOP("studio", "Centre"), crawl::LineAlign::Center},
                                                            {QT_TRANSLATE_NOOP("studio", "Left"), crawl::LineAlign::Left},
                                                            {QT_TRANSLATE_NOOP("studio", "Right"), crawl::LineAlign::Right},
                                                            {QT_TRANSLATE_NOOP("studio", "Justify"), crawl::LineAlign::Justify}};

// Finds a setting in the scene's table by group and key. The result is dereferenced as it comes,
// so the pair has to name a setting that exists there.
const scene::Setting& row(const char* group, const char* key)
{
    return *scene::settingAt(group, key);
}

QString labelOf(const scene::Setting& setting)
{
    return QCoreApplication::translate("settings", setting.label);
}

QString unitOf(const scene::Setting& setting)
{
    return QCoreApplication::translate("settings", setting.unit);
}

// A whole number's box takes the setting's range from `low` (its own low end, or one
// below it that stands for another choice) and its step and unit.
void follow(QSpinBox* box, const scene::Setting& setting, int low)
{
    // `low` matters where a box has a special text, since Qt shows that text at the minimum. Size
    // and weight pass 0 for this, which stands for not set, and the wrap box passes 1.
    box->setRange(low, int(setting.range.high));
    box->setSingleStep(int(setting.step));
    box->setSuffix(unitOf(setting));
}

} // namespace

// Builds the groups from top to bottom. A control gets a handler that writes to the document and,
// pushed onto m_refreshers, a function that reads the scene back into it. Nothing is filled in
// while building: the one refresh() near the end does that, once the refreshers are registered.
// The steps after it walk the finished tree of children, so new controls belong before them.
SettingsPanel::SettingsPanel(Document& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    // The panel opens its dialogs through these two members, so assigning something else to them
    // replaces the dialogs everywhere below. Callers read an invalid colour or an empty file name
    // as a cancelled dialog and change nothing.
    pickColor = [this](const QColor& current, const QString& title) {
        return QColorDialog::getColor(current, this, title);
    };
    pickFile = [this](const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, QString(), filter);
    };
    // A font file or the built-in face put to use adds a family, and the font lists fill
    // themselves anew, showing their first family: once they have, they are set back to
    // what the scene says.
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { refresh(); }); }, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);
    // Handlers write through this. Setting a control during a refresh emits the same signals as a
    // user's change, and the guard drops those; without it, showing a scene would edit it, for
    // example with a value a box had clamped to its range. The changes passed in mostly capture by
    // reference, so they are valid only during the call.
    const auto edit = [this](auto change) {
        if (!m_refreshing)
            m_document.edit(change);
    };
    // A change of one control that sets other settings too (a title picture clears the
    // title's words): named after the control's setting.
    const auto editAs = [this](const char* group, const char* key, auto change) {
        if (!m_refreshing)
            m_document.edit(change, scene::settingAt(group, key));
    };
    // group() points this at the layout of the group it has just made, so the addRow() calls that
    // follow land in the latest group.
    QFormLayout* form = nullptr;

    // The frame: its shape, previewed as it is exported, and where it goes.
    layout->addWidget(group(tr("Frame"), form));
    struct Shape {
        const char* name;
        int width, height;
    };
    // The list entries are made from this table, so list index and table index are the same. "Its
    // own size" has to stay last: its width of 0 marks it for the handler, and the refresher falls
    // back on the last entry when no other matches.
    static const Shape kShapes[] = {
        {QT_TR_NOOP("Wide, 16:9 (1920 × 1080)"), 1920, 1080},      {QT_TR_NOOP("Upright, 9:16 (1080 × 1920)"), 1080, 1920},
        {QT_TR_NOOP("Square, 1:1 (1080 × 1080)"), 1080, 1080},     {QT_TR_NOOP("Portrait, 4:5 (1080 × 1350)"), 1080, 1350},
        {QT_TR_NOOP("Cinema wide, 21:9 (2520 × 1080)"), 2520, 1080}, {QT_TR_NOOP("Its own size"), 0, 0},
    };
    auto* shape = new QComboBox;
    shape->setObjectName("shape");
    for (const Shape& each : kShapes)
        shape->addItem(tr(each.name));
    auto* frameWidth = new QSpinBox;
    auto* frameHeight = new QSpinBox;
    frameWidth->setObjectName("frameWidth");
    frameHeight->setObjectName("frameHeight");
    // Named by hand because this row is put in with the form's own addRow further down, which sets
    // no accessible names or tooltips as SettingsPanel::addRow does.
    frameWidth->setAccessibleName(tr("Frame width in pixels"));
    frameHeight->setAccessibleName(tr("Frame height in pixels"));
    for (QSpinBox* side : {frameWidth, frameHeight}) {
        side->setRange(16, int(scene::kMaxSidePx));
        side->setSuffix(tr(" px"));
        // The new number is reported when typing is finished, not at each digit. Otherwise typing
        // 1920 would pass through frames 19 and 192 pixels wide on the way.
        side->setKeyboardTracking(false);
    }
    // QComboBox emits activated only for a choice the user makes, not when the refresher sets the
    // index.
    connect(shape, &QComboBox::activated, this, [=, this](int index) {
        if (kShapes[index].width == 0)
            return;  // its own size: the boxes beside
        // Both sides go into one edit, so the document does not pass through a frame with the new
        // width and the old height.
        edit([&](scene::Scene& o) { o.width = kShapes[index].width, o.height = kShapes[index].height; });
    });
    connect(frameWidth, &QSpinBox::valueChanged, this, [=, this](int v) { edit([&](scene::Scene& o) { o.width = v; }); });
    connect(frameHeight, &QSpinBox::valueChanged, this, [=, this](int v) { edit([&](scene::Scene& o) { o.height = v; }); });
    auto* madeFor = new QComboBox;
    madeFor->setObjectName("madeFor");
    // This entry takes index 0, so preset i in the scene's list is entry i + 1 here. The handler
    // subtracts the 1 and the refresher adds it back.
    madeFor->addItem(tr("Anywhere"));
    for (const scene::Preset& preset : scene::presets())
        madeFor->addItem(QCoreApplication::translate("presets", preset.label));
    connect(madeFor, &QComboBox::activated, this, [=, this](int index) {
        // Applying a preset may set more than its name, so the change is given the preset's
        // setting to be named after. Going back to "Anywhere" clears the name alone and leaves the
        // other settings as they stand.
        editAs("frame", "preset", [&](scene::Scene& o) {
            if (index == 0)
                o.preset.clear();
            else
                scene::applyPreset(o, scene::presets()[size_t(index - 1)]);
        });
    });
    // The refreshers outlive this constructor, so they capture the widget pointers by value; a
    // reference to a local would dangle at the first refresh after it.
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        // Starts at the last entry, "Its own size", and moves only on an exact match in pixels.
        // 1080 × 1350 gives index 3, while 1280 × 720 stays at 5 although it is 16:9 too.
        int chosen = int(std::size(kShapes)) - 1;
        for (size_t i = 0; i + 1 < std::size(kShapes); ++i)
            if (kShapes[i].width == o.width && kShapes[i].height == o.height)
                chosen = int(i);
        shape->setCurrentIndex(chosen);
        frameWidth->setValue(o.width);
        frameHeight->setValue(o.height);
        // A preset name that is empty or not in the list leaves this at 0, which shows "Anywhere".
        int preset = 0;
        for (size_t i = 0; i < scene::presets().size(); ++i)
            if (o.preset == scene::presets()[i].name)
                preset = int(i) + 1;
        madeFor->setCurrentIndex(preset);
    });
    auto* sides = new QWidget;
    auto* sidesLayout = new QHBoxLayout(sides);
    sidesLayout->setContentsMargins(0, 0, 0, 0);
    sidesLayout->addWidget(frameWidth, 1);
    sidesLayout->addWidget(new QLabel(QStringLiteral("×")));
    sidesLayout->addWidget(frameHeight, 1);
    form->addRow(tr("Shape"), shape);
    form->addRow(tr("Size"), sides);
    addRow(form, "frame", "preset", madeFor);

    // The text.
    layout->addWidget(group(tr("Text"), form));
    auto* align = new QComboBox;
    align->setObjectName("align");
    for (const auto& [name, value] : kAligns)
        align->addItem(QCoreApplication::translate("studio", name), int(value));
    // Connected after the list is filled. Adding the first item moves the index from -1 to 0 and
    // emits this signal, which would count as an edit if the handler were already in place.
    connect(align, &QComboBox::currentIndexChanged, this, [=, this](int index) {
        edit([&](scene::Scene& o) { o.align = kAligns[index].second; });
    });
    m_refreshers.push_back([=, this] {
        for (int i = 0; i < align->count(); ++i)
            if (kAligns[i].second == m_document.scene().align)
                align->setCurrentIndex(i);
    });
    addRow(form, "text", "align", align);
    // In the order of scene::TextLanguage.
    auto* language = new QComboBox;
    language->setObjectName("language");
    language->addItems({tr("From the script"), tr("Chinese, simplified"), tr("Chinese, traditional"),
                        tr("Chinese, Hong Kong"), tr("Japanese"), tr("Korean")});
    // The index is cast straight to the enum, and the refresher casts it back, so the items above
    // have to keep the enum's order and count.
    connect(language, &QComboBox::activated, this, [=, this](int index) {
        edit([&](scene::Scene& o) { o.language = scene::TextLanguage(index); });
    });
    m_refreshers.push_back([=, this] { language->setCurrentIndex(int(m_document.scene().language)); });
    addRow(form, "text", "language", language);
    addRow(form, "text", "letterSpacing", number("letterSpacing", "text", "letterSpacing"));
    addRow(form, "text", "lineSpacing", number("lineSpacing", "text", "lineSpacing"));
    // How long lines are broken: to the frame's width (the default), at a number of
    // characters (the box beside it, which is only open then), or not at all.
    enum WrapMode { ToWidth, AtColumns, AsWritten };
    auto* wrapMode = new QComboBox;
    wrapMode->setObjectName("wrapMode");
    wrapMode->addItem(tr("To the frame's width"));
    wrapMode->addItem(tr("At a number of characters"));
    wrapMode->addItem(tr("As written"));
    auto* wrap = new QSpinBox;
    wrap->setObjectName("wrap");
    follow(wrap, row("text", "wrap"), 1);  // no columns at all is "As written"
    // The number offered the first time "At a number of characters" is chosen. It is set before
    // the handler is connected, so it edits nothing.
    wrap->setValue(40);
    connect(wrapMode, &QComboBox::activated, this, [=, this](int mode) {
        edit([&](scene::Scene& o) {
            // The three modes are held in two fields: columns above 0 mean a number of characters;
            // with 0 columns, linesAsWritten tells "As written" from the frame's width. Each mode
            // sets both fields, so nothing of the previous mode is left behind.
            o.wrapColumns = mode == AtColumns ? wrap->value() : 0;
            o.linesAsWritten = mode == AsWritten;
        });
        refresh();
    });
    connect(wrap, &QSpinBox::valueChanged, this, [=, this](int v) {
        edit([&](scene::Scene& o) {
            o.wrapColumns = v;
            o.linesAsWritten = false;
        });
    });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        // A column count wins over linesAsWritten if a scene has both.
        wrapMode->setCurrentIndex(o.wrapColumns > 0 ? AtColumns : o.linesAsWritten ? AsWritten : ToWidth);
        // With no columns in the scene the box is left as it is, so it still holds its last number
        // and switching back to a number of characters takes that up again.
        if (o.wrapColumns > 0)
            wrap->setValue(o.wrapColumns);
        wrap->setEnabled(o.wrapColumns > 0);
    });
    addRow(form, "text", "wrap", sideBySide(wrapMode, wrap));
    addNote(form, "text");

    // The look.
    layout->addWidget(group(tr("Look"), form));
    auto* family = new QFontComboBox;
    family->setObjectName("font");
    family->setEditable(true);
    // What the user picks, not what the list does when the installed fonts change (a
    // font file put to use adds its family).
    connect(family, &QComboBox::activated, this, [=, this] {
        // The scene keeps the family name only. fontGiven is set along with it, since the
        // refresher shows the built-in face as long as that flag is off, whatever the font field
        // says.
        const QFont font = family->currentFont();
        edit([&](scene::Scene& o) {
            o.font = font.family().toStdString();
            o.fontGiven = true;
        });
    });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        // The built-in face and a font file have no entry in the family list, so the index goes to
        // -1 and the words are written into the edit field. The order counts: setting the index to
        // -1 empties that field, so the text has to come second.
        if (!o.fontGiven || QFileInfo(QString::fromStdString(o.font)).isFile())
            family->setCurrentIndex(-1), family->setEditText(o.fontGiven ? QFileInfo(QString::fromStdString(o.font)).fileName()
                                                                         : tr("Built-in heavy face"));
        else
            family->setCurrentFont(QFont(QString::fromStdString(o.font)));
    });
    auto* fontFile = new QPushButton(tr("File…"));
    fontFile->setObjectName("fontFile");
    connect(fontFile, &QPushButton::clicked, this, [=, this] {
        const QString file = pickFile(tr("A font file"), tr("Fonts (*.ttf *.otf *.ttc *.pfb);;All files (*)"));
        // A cancelled dialog gives an empty name, and the font in use stays.
        if (!file.isEmpty())
            edit([&](scene::Scene& o) {
                o.font = file.toStdString();
                o.fontGiven = true;
            });
        refresh();
    });
    addRow(form, "crawl", "font", sideBySide(family, fontFile));
    addNote(form, "font");
    auto* sizePt = new QSpinBox;
    sizePt->setObjectName("sizePt");
    // The box starts at 0, below what the setting itself calls a size, so that the special text
    // has a value to stand on. 0 becomes an empty optional in the handler, and the refresher turns
    // an empty optional back into 0.
    follow(sizePt, row("crawl", "sizePt"), 0);
    sizePt->setSpecialValueText(tr("Scaled with the frame"));
    connect(sizePt, &QSpinBox::valueChanged, this, [=, this](int v) {
        edit([&](scene::Scene& o) { o.sizePt = v > 0 ? std::optional(v) : std::nullopt; });
    });
    m_refreshers.push_back([=, this] { sizePt->setValue(m_document.scene().sizePt.value_or(0)); });
    addRow(form, "crawl", "sizePt", sizePt);
    // The face's weight (the family's bold when not set) and style, beside the font.
    auto* weight = new QSpinBox;
    weight->setObjectName("fontWeight");
    follow(weight, row("crawl", "fontWeight"), 0);
    // Has to follow the call to follow(), which sets the step from the settings table.
    weight->setSingleStep(100);
    weight->setSpecialValueText(tr("The family's bold"));
    connect(weight, &QSpinBox::valueChanged, this, [=, this](int v) {
        edit([&](scene::Scene& o) {
            // Not just 0 but anything under kMinFontWeight leaves the weight unset, so the numbers
            // between them do not reach the scene.
            o.fontWeight = v >= scene::kMinFontWeight ? std::optional(v) : std::nullopt;
        });
    });
    m_refreshers.push_back([=, this] { weight->setValue(m_document.scene().fontWeight.value_or(0)); });
    addRow(form, "crawl", "fontWeight", weight);
    auto* italic = new QCheckBox(tr("Italic"));
    italic->setObjectName("fontStyle");
    connect(italic, &QCheckBox::toggled, this, [=, this](bool on) { edit([&](scene::Scene& o) { o.fontItalic = on; }); });
    m_refreshers.push_back([=, this] { italic->setChecked(m_document.scene().fontItalic); });
    addRow(form, "crawl", "fontStyle", italic);
    addRow(form, "crawl", "color",
           colorButton(tr("The text's colour"), [this] { return m_document.scene().colorRgb; },
                       [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.colorRgb = rgb; }); }));
    addRow(form, "crawl", "outline", number("outline", "crawl", "outline"));
    auto* outlineColour = colorButton(tr("The outline's colour"), [this] { return m_document.scene().outlineRgb; },
                                      [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.outlineRgb = rgb; }); });
    // The colour has no effect without an outline, so its button is open only while the width is
    // above 0. The other colour and strength controls are tied to their shadow or glow in the same
    // way.
    m_refreshers.push_back([=, this] { outlineColour->setEnabled(m_document.scene().outlinePct > 0); });
    addRow(form, "crawl", "outlineColor", outlineColour);
    // The key serves as the object name too.
    for (const char* key : {"shadowX", "shadowY", "shadowBlur"})
        addRow(form, "crawl", key, number(key, "crawl", key));
    auto* shadowColour = colorButton(tr("The shadow's colour"), [this] { return m_document.scene().shadowRgb; },
                                     [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.shadowRgb = rgb; }); });
    auto* shadowStrength = number("shadowOpacity", "crawl", "shadowOpacity");
    m_refreshers.push_back([=, this] {
        shadowColour->setEnabled(m_document.scene().hasShadow());
        shadowStrength->setEnabled(m_document.scene().hasShadow());
    });
    addRow(form, "crawl", "shadowColor", shadowColour);
    addRow(form, "crawl", "shadowOpacity", shadowStrength);
    addRow(form, "crawl", "glow", number("glow", "crawl", "glow"));
    // Shows the text's colour until the glow has one of its own. Since the getter is asked anew at
    // each refresh, the button follows a change of the text's colour until then.
    auto* glowColour = colorButton(tr("The glow's colour"),
                                   [this] { return m_document.scene().glowRgb.value_or(m_document.scene().colorRgb); },
                                   [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.glowRgb = rgb; }); });
    auto* glowStrength = number("glowStrength", "crawl", "glowStrength");
    m_refreshers.push_back([=, this] {
        glowColour->setEnabled(m_document.scene().glowPct > 0);
        glowStrength->setEnabled(m_document.scene().glowPct > 0);
    });
    addRow(form, "crawl", "glowColor", glowColour);
    addRow(form, "crawl", "glowStrength", glowStrength);
    // None, then in the order of scene::FillGradient.
    auto* gradient = new QComboBox;
    gradient->setObjectName("gradientAlong");
    gradient->addItems({tr("One colour"), tr("Down each line"), tr("Near lines to far")});
    connect(gradient, &QComboBox::activated, this, [=, this](int index) {
        edit([&](scene::Scene& o) {
            // "One colour" is held as a missing second colour; gradientAlong is left alone and has
            // no effect on what the list shows.
            if (index == 0) {
                o.gradientRgb.reset();
                return;
            }
            // Changing the direction keeps a second colour already chosen. Coming from "One
            // colour" there is none, and it starts as red.
            o.gradientRgb = o.gradientRgb.value_or(0xFF0000);
            // Less 1 for the "One colour" entry, which has no place in the enum: index 2 gives the
            // enum's value 1, and the refresher adds the 1 again.
            o.gradientAlong = scene::FillGradient(index - 1);
        });
    });
    auto* gradientColour = colorButton(tr("The gradient's second colour"),
                                       [this] { return m_document.scene().gradientRgb.value_or(0xFF0000); },
                                       [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.gradientRgb = rgb; }); });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        gradient->setCurrentIndex(o.gradientRgb ? 1 + int(o.gradientAlong) : 0);
        gradientColour->setEnabled(o.gradientRgb.has_value());
    });
    addRow(form, "crawl", "gradientAlong", gradient);
    addRow(form, "crawl", "gradient", gradientColour);
    auto* angle = new QSpinBox;
    angle->setObjectName("angle");
    follow(angle, row("crawl", "angle"), int(row("crawl", "angle").range.low));
    connect(angle, &QSpinBox::valueChanged, this, [=, this](int v) { edit([&](scene::Scene& o) { o.angleDeg = v; }); });
    m_refreshers.push_back([=, this] { angle->setValue(m_document.scene().angleDeg); });
    addRow(form, "crawl", "angle", angle);

    // The motion.
    layout->addWidget(group(tr("Motion"), form));
    auto* speed = new DecimalBox;
    speed->setObjectName("speed");
    speed->follow(row("crawl", "speed"), unitOf(row("crawl", "speed")));
    auto* duration = new DecimalBox;
    duration->setObjectName("duration");
    // The last argument is the text for no duration. The handler below turns 0 into an empty
    // optional, and the refresher turns an empty optional into 0.
    duration->follow(row("crawl", "duration"), unitOf(row("crawl", "duration")), tr("Not set"));
    auto* fitSound = new QCheckBox(tr("As long as the sound"));
    fitSound->setObjectName("fitSound");
    connect(speed, &QDoubleSpinBox::valueChanged, this, [=, this](double v) {
        edit([&](scene::Scene& o) { row("crawl", "speed").setNumber(o, v); });
    });
    connect(duration, &QDoubleSpinBox::valueChanged, this, [=, this](double v) {
        edit([&](scene::Scene& o) { o.duration = v > 0 ? std::optional(v) : std::nullopt; });
    });
    connect(fitSound, &QCheckBox::toggled, this, [=, this](bool on) {
        // Turning this on settles the duration, so the change is named after that setting.
        editAs("crawl", "duration", [&](scene::Scene& o) { o.durationFromSound = on; });
    });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        // Either a length in seconds or the sound's own length settles the speed, and the speed
        // box is then closed to typing.
        const bool chosen = o.duration || o.durationFromSound;
        // Where a duration chooses the speed, the one it chose, once the preview knows it.
        const double speedShown = chosen && m_speedUsed > 0 ? m_speedUsed : double(o.speedPct);
        // The speed shown may be the one showTiming() brought, not the scene's. It does not reach
        // the scene: setValue emits valueChanged, but edit() drops it during a refresh, so the
        // scene's own speed comes back when the duration is taken away. Setting it only when it
        // differs leaves text being typed alone.
        if (speed->value() != speedShown)
            speed->setValue(speedShown);
        fitSound->setChecked(o.durationFromSound);
        // Without a sound there is no length to follow, so the box cannot be ticked.
        fitSound->setEnabled(o.audio.has_value());
        fitSound->setText(o.audio && m_soundSeconds ? tr("As long as the sound (%1 s)").arg(*m_soundSeconds, 0, 'f', 1)
                                                    : tr("As long as the sound"));
        // With the sound's length in charge, the offset is added to it: a sound of 180 s with an
        // offset of 2 s shows 182 s. Until the sound's length is known, the scene's own duration
        // is shown, or 0 for none. As with the speed, what is shown here is not written to the
        // scene.
        const double durationShown =
            o.durationFromSound && m_soundSeconds ? *m_soundSeconds + o.audioOffsetSeconds : o.duration.value_or(0);
        if (duration->value() != durationShown)
            duration->setValue(durationShown);
        speed->setEnabled(!chosen);
        speed->setToolTip(speed->isEnabled() ? QString() : tr("Chosen so that the crawl fills the duration"));
        duration->setEnabled(!o.durationFromSound);
    });
    addRow(form, "crawl", "speed", speed);
    // The speed as people think of it: how long the opening lasts, how fast lines come.
    auto* pace = new QLabel;
    pace->setObjectName("pace");
    pace->setWordWrap(true);
    m_refreshers.push_back([=, this] {
        // Hidden until showTiming() has brought an opening length above 0, so no line with zeros
        // is shown at the start.
        pace->setVisible(m_openingSeconds > 0);
        pace->setText(tr("The opening lasts %1 s; the text comes up %2 lines a second")
                          .arg(QLocale().toString(m_openingSeconds, 'f', 1), QLocale().toString(m_linesPerSecond, 'f', 2)));
    });
    // An empty label puts the line under the speed box, in the column of the controls.
    form->addRow(QString(), pace);
    addRow(form, "crawl", "duration", duration);
    addNote(form, "duration");
    form->addRow(QString(), fitSound);
    addRow(form, "crawl", "hold", number("hold", "crawl", "hold"));
    // In the order of scene::EndCamera, and of scene::Easing.
    auto* endCamera = new QComboBox;
    endCamera->setObjectName("endCamera");
    endCamera->addItems({tr("Still"), tr("Tilts down to a picture"), tr("Tilts up into the stars")});
    connect(endCamera, &QComboBox::activated, this, [=, this](int index) {
        edit([&](scene::Scene& o) { o.endCamera = scene::EndCamera(index); });
    });
    auto* endSeconds = number("endSeconds", "crawl", "endSeconds");
    auto* endEasing = new QComboBox;
    endEasing->setObjectName("endEasing");
    endEasing->addItems({tr("Slow at both ends"), tr("Steady"), tr("Slow at the start"), tr("Slow at the end")});
    connect(endEasing, &QComboBox::activated, this, [=, this](int index) {
        edit([&](scene::Scene& o) { o.endEasing = scene::Easing(index); });
    });
    // The row hands over an empty name when it is cleared, which is stored as no picture at all
    // and not as an empty path.
    auto* endPicture = fileRow(
        tr("The picture the camera tilts down to"),
        tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;All files (*)"),
        [this] { return QString::fromStdString(m_document.scene().endPictureFile.value_or(std::string())); },
        [=, this](const QString& file) {
            editAs("crawl", "endPicture", [&](scene::Scene& o) {
                o.endPictureFile = file.isEmpty() ? std::nullopt : std::optional(file.toStdString());
            });
        },
        "endPicture");
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        endCamera->setCurrentIndex(int(o.endCamera));
        endEasing->setCurrentIndex(int(o.endEasing));
        // Length and easing apply to either camera move, while the picture is open only for the
        // tilt down.
        endSeconds->setEnabled(o.endCamera != scene::EndCamera::None);
        endEasing->setEnabled(o.endCamera != scene::EndCamera::None);
        endPicture->setEnabled(o.endCamera == scene::EndCamera::Down);
    });
    addRow(form, "crawl", "endCamera", endCamera);
    addRow(form, "crawl", "endSeconds", endSeconds);
    addRow(form, "crawl", "endEasing", endEasing);
    addRow(form, "crawl", "endPicture", endPicture);
    addRow(form, "crawl", "fadeOut", number("fadeOut", "crawl", "fadeOut"));

    // The background.
    const QString kPictureFiles =
        tr("Pictures and videos (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.mp4 *.mov *.webm *.mkv *.m4v *.avi);;All files (*)");
    layout->addWidget(group(tr("Background"), form));
    auto* background = new QComboBox;
    background->setObjectName("background");
    background->addItems({tr("Starfield"), tr("A picture"), tr("None (transparent)")});
    auto* picture = fileRow(
        tr("A background picture"), kPictureFiles,
        [this] { return QString::fromStdString(m_document.scene().pictureFile.value_or(std::string())); },
        [=, this](const QString& file) {
            editAs("background", "picture", [&](scene::Scene& o) {
                // Choosing a file takes back "None (transparent)". Clearing it leaves neither a
                // picture nor that flag, so the list shows "Starfield".
                o.noPicture = false;
                o.pictureFile = file.isEmpty() ? std::nullopt : std::optional(file.toStdString());
            });
        },
        "picture");
    connect(background, &QComboBox::activated, this, [=, this](int index) {
        // "A picture" means nothing without a file, so it is asked for at once. If the scene has
        // one already, the choice changes nothing.
        if (index == 1 && !m_document.scene().pictureFile) {
            const QString file = pickFile(tr("A background picture"), kPictureFiles);
            if (!file.isEmpty())
                edit([&](scene::Scene& o) { o.noPicture = false, o.pictureFile = file.toStdString(); });
        } else if (index != 1) {
            edit([&](scene::Scene& o) {
                // Both "Starfield" and "None" drop the picture file; the flag tells them apart.
                o.noPicture = index == 2;
                o.pictureFile.reset();
            });
        }
        // Needed after a cancelled dialog: no edit was made, yet the list already stands at "A
        // picture". This puts it back to what the scene holds.
        refresh();
    });
    // In the order of scene::PictureFit.
    auto* fit = new QComboBox;
    fit->setObjectName("fit");
    fit->addItems({tr("Fill the frame (cropped)"), tr("Fit in the frame (all of it)"), tr("Stretch to the frame"),
                   tr("Tile at its size")});
    connect(fit, &QComboBox::activated, this, [=, this](int index) {
        edit([&](scene::Scene& o) { o.fit = scene::PictureFit(index); });
    });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        background->setCurrentIndex(o.noPicture ? 2 : o.pictureFile ? 1 : 0);
        // Shows the fit that pictureFitOf() works out for the scene and not the bare field, and
        // the colour around the picture is opened by the same answer.
        fit->setCurrentIndex(int(scene::pictureFitOf(o)));
        picture->setVisible(!o.noPicture);
        fit->setEnabled(!o.noPicture);
    });
    form->addRow(tr("Background"), background);
    addRow(form, "background", "picture", picture);
    addRow(form, "background", "fit", fit);
    auto* around = colorButton(tr("The colour around the picture"), [this] { return m_document.scene().fitRgb; },
                               [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.fitRgb = rgb; }); });
    m_refreshers.push_back([=, this] {
        // Open only for the fit that shows the whole picture in the frame, and not while there is
        // no background.
        around->setEnabled(!m_document.scene().noPicture && scene::pictureFitOf(m_document.scene()) == scene::PictureFit::Fit);
    });
    addRow(form, "background", "fitColor", around);
    auto* loop = new QCheckBox(tr("Start the video again at its end"));
    loop->setObjectName("pictureLoop");
    connect(loop, &QCheckBox::toggled, this, [=, this](bool on) { edit([&](scene::Scene& o) { o.pictureLoop = on; }); });
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        loop->setChecked(o.pictureLoop);
        // Open only if the file's name is that of a video, since a still picture has no end to
        // start again from.
        loop->setEnabled(!o.noPicture && o.pictureFile && render::isVideoName(*o.pictureFile));
    });
    addRow(form, "background", "loop", loop);
    auto* drift = number("drift", "background", "drift");
    m_refreshers.push_back([=, this] {
        const scene::Scene& o = m_document.scene();
        drift->setEnabled(scene::drawsSky(o));
    });
    addRow(form, "background", "drift", drift);
    addNote(form, "picture");

    // A part's outline: its width, and its colour (open while there is one).
    // A part's colour that follows the text's until it is given its own: "As the text" says
    // so, and unticked the part keeps the colour it had.
    const auto followingColour = [&, this](const char* name, const QString& tip, auto colour) {
        // This name hides the row() lookup above for the rest of the lambda.
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto* asText = new QCheckBox(tr("As the text"));
        asText->setObjectName(name);
        // The inner lambdas copy `edit` and `colour`, because they run long after this helper is
        // gone. `colour` is a generic accessor that returns a reference to an optional colour, so
        // the same one reads the document's const scene here and writes to the editable one in the
        // setter.
        auto* button = colorButton(tip, [=, this] {
            const scene::Scene& o = m_document.scene();
            return colour(o).value_or(o.colorRgb);
        }, [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { colour(o) = rgb; }); });
        connect(asText, &QCheckBox::toggled, this, [=, this](bool following) {
            // Unticking stores the text's present colour as the part's own, so nothing changes to
            // the eye until another is picked. Ticking throws the part's own colour away.
            edit([&](scene::Scene& o) { colour(o) = following ? std::nullopt : std::optional(o.colorRgb); });
        });
        m_refreshers.push_back([=, this] {
            const bool following = !colour(m_document.scene()).has_value();
            // Keeps setChecked from emitting toggled, which is the handler that clears or sets the
            // colour. The blocking ends with the scope.
            const QSignalBlocker quiet(asText);
            asText->setChecked(following);
            button->setEnabled(!following);
        });
        rowLayout->addWidget(asText);
        rowLayout->addWidget(button, 1);
        return row;
    };
    // Adds the rows that the intro, the title and the headings share. `group` is the settings
    // group and hides the group() method in here; `name` is the prefix of the object names; `font`
    // is an accessor from a scene to the part's font, generic so that it takes both a const and an
    // editable scene.
    const auto outlineRows = [&, this](QFormLayout* in, const char* group, const QString& name, const QString& colourTip,
                                       auto font) {
        // The byte array lives only until the end of this call. That is enough, because number()
        // uses the name at once and does not keep the pointer.
        addRow(in, group, "outline", number((name + "Outline").toLatin1().constData(), group, "outline"));
        auto* colour = colorButton(colourTip, [=, this] { return font(m_document.scene()).outlineRgb; },
                                   [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { font(o).outlineRgb = rgb; }); });
        m_refreshers.push_back([=, this] { colour->setEnabled(font(m_document.scene()).outlinePct > 0); });
        addRow(in, group, "outlineColor", colour);
        // Its shadow, glow and gradient, as the text's.
        for (const char* key : {"shadowX", "shadowY", "shadowBlur"})
            addRow(in, group, key, number((name + key).toLatin1().constData(), group, key));
        auto* shadowColour = colorButton(tr("The colour of its shadow"), [=, this] { return font(m_document.scene()).shadowRgb; },
                                         [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { font(o).shadowRgb = rgb; }); });
        auto* shadowStrength = number((name + "ShadowOpacity").toLatin1().constData(), group, "shadowOpacity");
        addRow(in, group, "shadowColor", shadowColour);
        addRow(in, group, "shadowOpacity", shadowStrength);
        addRow(in, group, "glow", number((name + "Glow").toLatin1().constData(), group, "glow"));
        auto* glowColour = colorButton(
            tr("The colour of its glow"),
            [=, this] { return font(m_document.scene()).glowRgb.value_or(font(m_document.scene()).rgb); },
            [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { font(o).glowRgb = rgb; }); });
        auto* glowStrength = number((name + "GlowStrength").toLatin1().constData(), group, "glowStrength");
        addRow(in, group, "glowColor", glowColour);
        addRow(in, group, "glowStrength", glowStrength);
        auto* gradient = new QWidget;
        auto* gradientLayout = new QHBoxLayout(gradient);
        gradientLayout->setContentsMargins(0, 0, 0, 0);
        auto* gradientOn = new QCheckBox(tr("Down to"));
        gradientOn->setObjectName(name + "GradientOn");
        auto* gradientColour = colorButton(tr("The colour its letters are filled down to"),
                                           [=, this] { return font(m_document.scene()).gradientRgb.value_or(0xFF0000); },
                                           [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { font(o).gradientRgb = rgb; }); });
        connect(gradientOn, &QCheckBox::toggled, this, [=, this](bool on) {
            if (m_refreshing)
                return;
            // Ticking always starts from red, since unticking drops the colour that was there; the
            // main text's list keeps its second colour when only the direction changes.
            edit([&](scene::Scene& o) { font(o).gradientRgb = on ? std::optional<uint32_t>(0xFF0000) : std::nullopt; });
        });
        gradientLayout->addWidget(gradientOn);
        gradientLayout->addWidget(gradientColour, 1);
        addRow(in, group, "gradient", gradient);
        m_refreshers.push_back([=, this] {
            const scene::PartFont& look = font(m_document.scene());
            shadowColour->setEnabled(look.hasShadow());
            shadowStrength->setEnabled(look.hasShadow());
            glowColour->setEnabled(look.glowPct > 0);
            glowStrength->setEnabled(look.glowPct > 0);
            // Ticking the box from here must not run the handler above, which would replace the
            // scene's colour with red.
            const QSignalBlocker quiet(gradientOn);
            gradientOn->setChecked(look.gradientRgb.has_value());
            gradientColour->setEnabled(look.gradientRgb.has_value());
        });
    };
    // The opening's parts.
    layout->addWidget(group(tr("Intro"), form));
    auto* intro = new QPlainTextEdit;
    intro->setObjectName("intro");
    intro->setPlaceholderText(tr("A line before the crawl, fading in and out"));
    intro->setTabChangesFocus(true);
    intro->setMaximumHeight(60);
    connect(intro, &QPlainTextEdit::textChanged, this, [=, this] {
        edit([&](scene::Scene& o) { o.intro.text = intro->toPlainText().toStdString(); });
    });
    m_refreshers.push_back([=, this] {
        const QString text = QString::fromStdString(m_document.scene().intro.text);
        if (intro->toPlainText() != text)
            intro->setPlainText(text);
    });
    addRow(form, "intro", "text", intro);
    // A colour of the intro's own, not one that can follow the text's as for the title and the
    // headings.
    addRow(form, "intro", "color",
           colorButton(tr("The intro's colour"), [this] { return m_document.scene().intro.font.rgb; },
                       [=, this](uint32_t rgb) { edit([&](scene::Scene& o) { o.intro.font.rgb = rgb; }); }));
    addRow(form, "intro", "font",
           partFont("introFont", [](scene::Scene& o) -> std::string& { return o.intro.font.family; }));
    addNote(form, "intro");
    addRow(form, "intro", "size", number("introSize", "intro", "size"));
    outlineRows(form, "intro", "intro", tr("The colour of the intro's outline"),
                [](auto& o) -> auto& { return o.intro.font; });
    addRow(form, "intro", "fadeIn", number("introFadeIn", "intro", "fadeIn"));
    addRow(form, "intro", "hold", number("introHold", "intro", "hold"));
    addRow(form, "intro", "fadeOut", number("introFadeOut", "intro", "fadeOut"));

    layout->addWidget(group(tr("Title"), form));
    // Two lines in view (a title may have several); Tab moves on to the next control.
    auto* title = new QPlainTextEdit;
    title->setObjectName("title");
    title->setPlaceholderText(tr("Words that recede as the crawl begins"));
    title->setTabChangesFocus(true);
    title->setMaximumHeight(60);
    connect(title, &QPlainTextEdit::textChanged, this, [=, this] {
        // The refresher's setPlainText emits textChanged as well. Only what the user types goes on
        // from here.
        if (m_refreshing)
            return;
        const QString text = title->toPlainText();
        editAs("title", "text", [&](scene::Scene& o) {
            // A title is either words or a picture. Typing words removes the picture, and choosing
            // a picture below removes the words. Emptying one leaves the other alone, so clearing
            // the box does not lose a picture.
            o.title.text = text.toStdString();
            if (!text.isEmpty())
                o.title.imageFile.clear();
        });
        // Brings the picture's row up to date, which shows "None" once words have replaced the
        // file.
        refresh();
    });
    m_refreshers.push_back([=, this] {
        // Only when it differs: setting the box's text moves its cursor to the start.
        const QString text = QString::fromStdString(m_document.scene().title.text);
        if (title->toPlainText() != text)
            title->setPlainText(text);
    });
    addRow(form, "title", "text", title);
    addRow(form, "title", "image",
                 fileRow(tr("A title picture"), tr("Pictures and drawings (*.png *.svg *.jpg *.jpeg *.webp);;All files (*)"),
                         [this] { return QString::fromStdString(m_document.scene().title.imageFile); },
                         [=, this](const QString& file) {
                             editAs("title", "image", [&](scene::Scene& o) {
                                 o.title.imageFile = file.toStdString();
                                 // Only a chosen file pushes the words out; "Clear" passes an
                                 // empty name and leaves them.
                                 if (!file.isEmpty())
                                     o.title.text.clear();
                             });
                         },
                         "titleImage"));
    addRow(form, "title", "color",
           followingColour("titleAsText", tr("The title's colour"), [](auto& o) -> auto& { return o.titleRgb; }));
    addRow(form, "title", "font",
           partFont("titleFont", [](scene::Scene& o) -> std::string& { return o.title.font.family; }));
    addNote(form, "title");
    addRow(form, "title", "size", number("titleSize", "title", "size"));
    outlineRows(form, "title", "title", tr("The colour of the title's outline"),
                [](auto& o) -> auto& { return o.title.font; });
    addRow(form, "title", "hold", number("titleHold", "title", "hold"));
    addRow(form, "title", "seconds", number("titleSeconds", "title", "seconds"));

    layout->addWidget(group(tr("Headings"), form));
    auto* headings = new QPlainTextEdit;
    headings->setObjectName("headings");
    headings->setPlaceholderText(tr("Lines drawn larger above the text, one a line"));
    headings->setTabChangesFocus(true);  // Tab goes on to the next control, as in the other boxes
    headings->setMaximumHeight(60);
    // The box's lines as the scene keeps them: those with something on them.
    const auto headingLines = [](const QString& text) {
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines.push_back(line.toStdString());
        return lines;
    };
    connect(headings, &QPlainTextEdit::textChanged, this, [=, this] {
        const std::vector<std::string> lines = headingLines(headings->toPlainText());
        edit([&](scene::Scene& o) { o.headings.lines = lines; });
    });
    // Written anew only when the scene holds other lines than the box shows (an opened
    // scene, an undone change), never while the box is being typed into: that would move
    // the cursor to the start mid-word.
    m_refreshers.push_back([=, this] {
        const std::vector<std::string>& wanted = m_document.scene().headings.lines;
        // The box's text is compared after blank lines are dropped. When Enter is pressed after
        // "One", the box holds an extra empty line but still yields the one entry "One", so it
        // counts as equal. Comparing the raw text would rewrite the box and take the new line away
        // before anything could be typed on it.
        if (headingLines(headings->toPlainText()) == wanted)
            return;
        QStringList lines;
        for (const std::string& line : wanted)
            lines << QString::fromStdString(line);
        headings->setPlainText(lines.join(QLatin1Char('\n')));
    });
    // (Above the lines, which the keyboard test finds at the foot of the settings.)
    outlineRows(form, "headings", "heading", tr("The colour of the headings' outline"),
                [](auto& o) -> auto& { return o.headings.font; });
    addRow(form, "headings", "lines", headings);
    addRow(form, "headings", "scale", number("headingScale", "headings", "scale"));
    addRow(form, "headings", "color",
           followingColour("headingsAsText", tr("The headings' colour"), [](auto& o) -> auto& { return o.headingRgb; }));
    addRow(form, "headings", "font",
           partFont("headingFont", [](scene::Scene& o) -> std::string& { return o.headings.font.family; }));

    // The sound.
    layout->addWidget(group(tr("Sound"), form));
    addRow(form, "sound", "file", fileRow(tr("A sound file"), tr("Sound (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a *.aac);;All files (*)"),
                                     [this] { return QString::fromStdString(m_document.scene().audio.value_or(std::string())); },
                                     [=, this](const QString& file) {
                                         editAs("sound", "file", [&](scene::Scene& o) {
                                             // Without a sound, "As long as the sound" has nothing
                                             // to go by, and its box is closed and could not be
                                             // unticked by hand. So removing the sound turns it
                                             // off in the same edit.
                                             o.audio = file.isEmpty() ? std::nullopt : std::optional(file.toStdString());
                                             if (!o.audio)
                                                 o.durationFromSound = false;
                                         });
                                     },
                                     "sound"));
    addRow(form, "sound", "offset", number("soundOffset", "sound", "offset"));
    addRow(form, "sound", "fadeIn", number("soundFadeIn", "sound", "fadeIn"));
    addRow(form, "sound", "volume", number("soundVolume", "sound", "volume"));
    addNote(form, "sound");

    // Takes up the spare height at the foot, so the groups stay together at the top.
    layout->addStretch(1);
    // A change made elsewhere, such as an opened scene or an undo, reaches the controls this way.
    // The signal's argument is not needed, as a refresh reads the whole scene.
    connect(&m_document, &Document::changed, this, [this](bool) { refresh(); });
    refresh();
    // The document's undo takes back what is typed here too, in its order among the other
    // changes.
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        box->setUndoRedoEnabled(false);
    // A wheel turned over the panel scrolls it: a number or a list changes only once it
    // has been clicked.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)) {
            // StrongFocus takes focus by Tab and by click but not by the wheel. With the wheel
            // focus these controls have by default, turning it could focus the control and so get
            // past the check in eventFilter().
            control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(this);
        }
    }
}

// Sees the events of the spin boxes and lists before they do. A wheel event passes on to the
// control if it has the focus, and so does anything that is not a wheel event.
bool SettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control && !control->hasFocus()) {
            // Both steps are needed. Returning true keeps the event from the control, and ignoring
            // it lets Qt offer it to the parent widgets, where it can scroll.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Puts a hidden message line at the present end of the form, across both columns. `concern` is the
// key by which showNotes() finds it, so each note needs a key of its own: a second one under the
// same key would replace the first in the map.
void SettingsPanel::addNote(QFormLayout* form, const char* concern)
{
    auto* note = new QLabel;
    note->setObjectName(QStringLiteral("note-") + QLatin1String(concern));
    note->setWordWrap(true);
    // Messages can carry file names and the like; as plain text, a "<" in them is shown and not
    // read as markup.
    note->setTextFormat(Qt::PlainText);
    note->setStyleSheet(QStringLiteral("QLabel { color: #8a4b00; background: #fff4d6; border: 1px solid #e0b050; "
                                       "border-radius: 3px; padding: 3px; }"));
    note->hide();
    form->addRow(note);
    m_notes[QLatin1String(concern)] = note;
}

// Replaces whatever the notes said before. The messages are first gathered by the label they
// belong to, then every label is shown or hidden, so a call has to bring the full list: a concern
// left out loses its message, and an empty list hides them all.
void SettingsPanel::showNotes(const std::vector<std::pair<QString, QString>>& notes)
{
    std::map<QString, QStringList> said;
    for (const auto& [concern, text] : notes) {
        // What concerns the opening's files (an intro file, a title picture) is shown
        // with the title.
        const QString where = concern == QLatin1String("opening") ? QStringLiteral("title") : concern;
        // Messages come as bare phrases and are made into sentences: "font not found" becomes
        // "Font not found.". The check for an empty one comes first because its first character is
        // about to be changed.
        QString sentence = text;
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        // The language's own full stop ("。"), where the sentence has none.
        const QString stop = tr(".");
        if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(stop))
            sentence += stop;
        // A concern with no label of its own is shown under the text group, so its message is not
        // lost. That relies on the "text" note being there.
        said[m_notes.count(where) ? where : QStringLiteral("text")] << sentence;
    }
    for (const auto& [concern, label] : m_notes) {
        const auto found = said.find(concern);
        label->setVisible(found != said.end());
        // Several messages share one label, a line each with its own sign. The text is emptied
        // when the label is hidden, so no old message is left in it.
        label->setText(found != said.end() ? QStringLiteral("⚠ ") + found->second.join(QStringLiteral("\n⚠ ")) : QString());
    }
}

// Takes in what is known only once the scene has been timed. The values are kept in members
// because the refreshers of the motion group read them at later refreshes too. An empty
// soundSeconds means the length is not known, and a speedUsed of 0 makes the speed box show the
// scene's own speed.
void SettingsPanel::showTiming(double speedUsed, std::optional<double> soundSeconds, double openingSeconds,
                               double linesPerSecond)
{
    m_speedUsed = speedUsed;
    m_openingSeconds = openingSeconds;
    m_linesPerSecond = linesPerSecond;
    m_soundSeconds = soundSeconds;
    refresh();
}

// Brings every control in line with the scene by running the refreshers in the order they were
// added. Cheap to call when in doubt, and handlers do so after a cancelled dialog.
void SettingsPanel::refresh()
{
    // Controls set by a refresher emit signals whose handlers may call refresh() again; such a
    // nested call ends here. The same flag makes the edit helpers ignore those signals, so it has
    // to be set before the first refresher runs and cleared after the last.
    if (m_refreshing)
        return;
    m_refreshing = true;
    for (const auto& refresher : m_refreshers)
        refresher();
    m_refreshing = false;
}

// Adds a control under its setting's translated label and gives it the help text, the setting's
// name and its accessible names. The control has to be complete with its children by now, since
// parts added to it later are not reached.
void SettingsPanel::addRow(QFormLayout* form, const char* group, const char* key, QWidget* control)
{
    const scene::Setting& setting = row(group, key);
    // A tooltip the control already has is kept.
    if (control->toolTip().isEmpty()) {
        QString help = QCoreApplication::translate("settings", setting.help);
        if (!help.isEmpty())
            help[0] = help[0].toUpper();
        control->setToolTip(help);
    }
    // Which setting a number box holds, for those who look for it by the table's name.
    const auto boxes = control->findChildren<QAbstractSpinBox*>();
    // Either the control is a number box itself or there is exactly one inside it, as in the row
    // for wrapping. With two or more it would not be clear which holds the setting, so none is
    // marked.
    QWidget* box = qobject_cast<QAbstractSpinBox*>(control) ? control : boxes.size() == 1 ? boxes.first() : nullptr;
    if (box)
        box->setProperty("setting", QString::fromStdString(setting.name()));
    form->addRow(labelOf(setting), control);
    // Every control in the row that takes the focus is named for a screen reader: by the
    // row's label where it has no words of its own.
    QList<QWidget*> parts = control->findChildren<QWidget*>();
    // findChildren does not include the control it starts from, so it is added here.
    parts.prepend(control);
    const QString help = control->toolTip();
    for (QWidget* part : parts) {
        // Skips plain containers, which a screen reader does not stop at.
        if (part->focusPolicy() == Qt::NoFocus)
            continue;
        if (part->accessibleDescription().isEmpty())
            part->setAccessibleDescription(help);
        const auto* button = qobject_cast<QAbstractButton*>(part);
        // A button with words on it is announced by them. A colour button has none yet while the
        // panel is being built, so it gets the row's label here, and showColor() replaces that
        // with the title and the colour at the first refresh.
        if (part->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            part->setAccessibleName(labelOf(setting));
    }
}

// Makes a decimal box for a setting of the table and binds it both ways: the setting's own
// setNumber() writes to the scene, and its value() reads it back. The caller adds the box to a
// form.
QDoubleSpinBox* SettingsPanel::number(const char* name, const char* group, const char* key)
{
    const scene::Setting& setting = row(group, key);
    auto* box = new DecimalBox;
    box->setObjectName(name);
    box->follow(setting, unitOf(setting));
    connect(box, &QDoubleSpinBox::valueChanged, this, [=, this](double v) {
        // The constructor's `edit` is local to it, so the guard against edits during a refresh is
        // repeated here. `setting` is a reference, but capturing it by value copies the setting
        // itself into the lambda.
        if (!m_refreshing)
            m_document.edit([&](scene::Scene& o) { setting.setNumber(o, v); });
    });
    // Set only when the scene holds another value: setting the box anew while it is
    // being typed into would write its text over what is being typed.
    m_refreshers.push_back([=, this] {
        // Kept in a local because the pointer taken from it points inside it. If the setting holds
        // something other than a double, that pointer is null and the box is left as it is.
        const scene::SettingValue held = setting.value(m_document.scene());
        const auto* value = std::get_if<double>(&held);
        if (value && box->value() != *value)
            box->setValue(*value);
    });
    return box;
}

// A family list for a part that may have a font of its own. `field` gives the string in the scene
// that holds the family; an empty one means the text's font is used.
QWidget* SettingsPanel::partFont(const char* name, std::function<std::string&(scene::Scene&)> field)
{
    auto* family = new QFontComboBox;
    family->setObjectName(name);
    family->setEditable(true);
    connect(family, &QComboBox::activated, this, [=, this] {
        const QFont font = family->currentFont();
        if (!m_refreshing)
            m_document.edit([&](scene::Scene& o) { field(o) = font.family().toStdString(); });
    });
    m_refreshers.push_back([=, this] {
        // A copy, because `field` asks for an editable scene while the document gives out a const
        // one. Nothing is written to it.
        scene::Scene o = m_document.scene();
        const QString given = QString::fromStdString(field(o));
        // As in the main font list, the index goes to -1 first, since that empties the edit field
        // the words are then written into.
        if (given.isEmpty())
            family->setCurrentIndex(-1), family->setEditText(tr("As the text"));
        else
            family->setCurrentFont(QFont(given));
    });
    return family;
}

// Makes a titled box and points the caller's `form` at the layout inside it. The box has no parent
// yet, so the caller has to add it to the panel's layout.
QGroupBox* SettingsPanel::group(const QString& title, QFormLayout*& form)
{
    auto* box = new QGroupBox(title);
    form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return box;
}

// `title` heads the colour dialog and is the button's object name and the start of its accessible
// name. `get` and `set` are copied into the handlers and called long after this returns, so they
// must not hold references to locals.
QPushButton* SettingsPanel::colorButton(const QString& title, std::function<uint32_t()> get,
                                        std::function<void(uint32_t)> set)
{
    auto* button = new QPushButton;
    button->setObjectName(title);
    connect(button, &QPushButton::clicked, this, [=, this] {
        const QColor picked = pickColor(QColor::fromRgb(QRgb(0xFF000000u | get())), title);
        // A cancelled dialog returns an invalid colour, and the scene is left alone. The mask
        // drops the alpha byte, so the scene gets plain 0xRRGGBB.
        if (picked.isValid())
            set(picked.rgb() & 0xFFFFFFu);
        refresh();
    });
    m_refreshers.push_back([=, this] { showColor(button, get(), title); });
    return button;
}

// A row with a file's name, a button to choose and one to clear. An empty string stands for no
// file in both directions: `get` returns it when there is none, and `set` receives it from
// "Clear". The callers decide how that is stored.
QWidget* SettingsPanel::fileRow(const QString& title, const QString& filter, std::function<QString()> get,
                                std::function<void(const QString&)> set, const QString& objectName)
{
    auto* row = new QWidget;
    row->setObjectName(objectName);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel;
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* choose = new QPushButton(tr("Choose…"));
    auto* clear = new QPushButton(tr("Clear"));
    // Told apart by the file they choose.
    choose->setAccessibleName(tr("Choose: %1").arg(title));
    clear->setAccessibleName(tr("Clear: %1").arg(title));
    layout->addWidget(name, 1);
    layout->addWidget(choose);
    layout->addWidget(clear);
    connect(choose, &QPushButton::clicked, this, [=, this] {
        const QString file = pickFile(title, filter);
        // A cancelled dialog also gives an empty name, which must not reach `set`: there it would
        // mean clearing the file.
        if (!file.isEmpty())
            set(file);
        refresh();
    });
    connect(clear, &QPushButton::clicked, this, [=, this] {
        set(QString());
        refresh();
    });
    m_refreshers.push_back([=, this] {
        const QString file = get();
        // Only the file's name fits in the row; the full path is in the label's tooltip.
        name->setText(file.isEmpty() ? tr("None") : QFileInfo(file).fileName());
        name->setToolTip(file);
        clear->setEnabled(!file.isEmpty());
    });
    return row;
}

} // namespace studio
