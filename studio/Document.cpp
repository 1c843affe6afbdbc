// The studio's scene: options, text, file and changes.
#include "studio/Document.h"

#include "studio/Diagnostics.h"

#include "io/InputFile.h"
#include "scene/TextPrep.h"

#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "io/SafeFile.h"
#include "scene/SceneFile.h"
#include "studio/Starters.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QUndoCommand>

namespace studio {

namespace {

constexpr int kStudioWidth = 1920, kStudioHeight = 1080;
constexpr double kStudioFps = 30;
// Changes of one thing closer together than this are one step to undo.
constexpr qint64 kBurstMs = 1500;

// One step: the document before and after it. Made once the change is done, so the
// first redo, which the stack runs as it takes the step, has nothing to do.
class Change : public QUndoCommand {
public:
    // `merges`: steps of the same name close together are one (typing, a number's arrows);
    // a step that stands alone is never joined to another.
    Change(Document& document, Document::Snapshot before, const QString& what, bool merges = true)
        : QUndoCommand(what), m_document(document), m_before(std::move(before)),
          m_after{document.scene(), document.text()}, m_at(QDateTime::currentMSecsSinceEpoch()), m_merges(merges)
    {
    }
    int id() const override { return m_merges ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Change*>(other);
        if (next->text() != text() || next->m_at - m_at > kBurstMs)
            return false;
        m_after = next->m_after;
        m_at = next->m_at;
        return true;
    }
    void undo() override { m_document.restore(m_before); }
    void redo() override
    {
        if (m_done)
            m_document.restore(m_after);
        m_done = true;
    }

private:
    Document& m_document;
    Document::Snapshot m_before, m_after;
    qint64 m_at;
    bool m_merges = true;
    bool m_done = false;
};

} // namespace

QString builtInStory()
{
    const std::u16string story = kit::decodeText(kit::LoadTextResource("Str1"), kit::TextEncoding::Cp1251);
    QString text = QString::fromStdU16String(story);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Its last line sends the reader to the demo's button, which the studio has not.
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && (lines.last().trimmed().isEmpty() || lines.last().contains(QLatin1String("doText"))))
        lines.removeLast();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Document::Document(QObject* parent) : QObject(parent)
{
    // Undone back to what was last saved or opened, the scene is as it was there.
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { setModified(!clean); });
    reset();
}

// The undo stack says it is clean as it goes; by then the window that listens may be half
// gone, so nobody is told any more.
Document::~Document()
{
    QObject::disconnect(&m_undo, nullptr, this, nullptr);
    blockSignals(true);
}

void Document::reset(const Starter* starter, const scene::Preset* preset)
{
    m_scene = scene::Scene{};
    m_scene.width = kStudioWidth;
    m_scene.height = kStudioHeight;
    m_scene.fps = kStudioFps;
    m_text = builtInStory();
    if (starter != nullptr)
        starter->make(m_scene, m_text);
    if (preset != nullptr)
        scene::applyPreset(m_scene, *preset);
    m_path.clear();
    m_undo.clear();
    emit pathChanged(m_path);
    setModified(false);
    emit changed(true);
}

scene::Scene Document::sceneToRender() const
{
    scene::Scene scene = m_scene;
    scene.textFile.reset();
    scene.textContent = m_text.toStdString();
    return scene;
}

void Document::setText(const QString& text, const QString& what)
{
    if (text == m_text)
        return;
    Snapshot before{m_scene, m_text};
    m_text = text;
    m_undo.push(new Change(*this, std::move(before), what.isEmpty() ? tr("Typing") : what, what.isEmpty()));
    touched(true);
}

void Document::changedFrom(Snapshot before, const QString& what)
{
    m_undo.push(new Change(*this, std::move(before), what));
    touched(false);
}

void Document::restore(const Snapshot& snapshot)
{
    const bool text = snapshot.text != m_text;
    m_scene = snapshot.scene;
    m_text = snapshot.text;
    emit changed(text);
}

QString Document::settingName(const scene::Setting& setting)
{
    const QString label = QCoreApplication::translate("settings", setting.label);
    const std::string_view group = setting.group;
    if (group == "frame" || group == "text" || group == "crawl" || group == "background")
        return label;
    return QCoreApplication::translate("settings", scene::groupLabel(group)) + QLatin1Char(' ') + inSentence(label);
}

namespace {

// The folder a scene file at `path` names its files from; none for a scene not yet saved.
QString folderOf(const QString& path)
{
    return path.isEmpty() ? QString() : render::sceneFolder(path);
}

} // namespace

std::string Document::sceneText() const
{
    return render::sceneJson(m_scene, m_text.toStdString(), folderOf(m_path));
}

bool Document::open(const QString& path, QString& error)
{
    // A plain file only: opening a FIFO would wait for a writer that may never come.
    auto file = scene::readPlainFile(path.toStdString(), "scene", render::kMaxSceneBytes);
    if (const auto* problem = std::get_if<std::string>(&file)) {
        error = QString::fromStdString(*problem);
        return false;
    }
    auto read = render::readScene(std::get<QByteArray>(file), render::sceneFolder(path));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        error = tr("This scene %1.").arg(QString::fromStdString(*problem));
        return false;
    }
    // A text longer than a crawl takes would hold the editor for minutes.
    if (const auto& text = std::get<scene::Scene>(read).textContent) {
        if (auto tooLong = scene::lengthProblem(text->size(), scene::kMaxTextBytes)) {
            error = tr("This scene's text %1.").arg(QString::fromStdString(*tooLong));
            return false;
        }
    }
    m_scene = std::move(std::get<scene::Scene>(read));
    m_text = m_scene.textContent ? QString::fromStdString(*m_scene.textContent) : builtInStory();
    m_scene.textContent.reset();
    m_path = QFileInfo(path).absoluteFilePath();
    m_undo.clear();
    emit pathChanged(m_path);
    setModified(false);
    emit changed(true);
    return true;
}

bool Document::save(const QString& path, QString& error)
{
    // Saved again, a scene of an earlier format takes this one's rules (its settings
    // as they are: a picture it stretched stays stretched).
    const bool earlier = m_scene.formatVersion < render::kSceneVersion;
    scene::Scene current = scene::defaultsOfVersion(render::kSceneVersion);
    const std::string json = render::sceneJson(earlier ? withRulesOf(m_scene, current) : m_scene, m_text.toStdString(),
                                               folderOf(path));
    const std::string target = render::sceneSavePath(path.toStdString());
    render::removeDeadLeftovers(target);  // what a studio that was killed while saving left
    if (auto problem = render::writeFileAtomically(target, json, render::Replace::Existing)) {
        // The window names the file already; the system's reason is what is left to say.
        const std::string named = "cannot write " + target + ": ";
        error = QString::fromStdString(problem->rfind(named, 0) == 0 ? problem->substr(named.size()) : *problem);
        return false;
    }
    if (earlier) {
        m_scene = withRulesOf(m_scene, current);
        emit changed(false);
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_undo.setClean();
    emit pathChanged(m_path);
    setModified(false);
    return true;
}

void Document::touched(bool text)
{
    setModified(true);
    emit changed(text);
}

void Document::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

} // namespace studio
