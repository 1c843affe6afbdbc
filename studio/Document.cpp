// The studio's scene: options, text, file and changes.
#include "studio/Document.h"

#include "kit/Cp1251.h"
#include "kit/Resources.h"
#include "render/SafeFile.h"
#include "render/SceneFile.h"

#include <QFile>
#include <QFileInfo>

namespace studio {

namespace {

constexpr int kStudioWidth = 1920, kStudioHeight = 1080;
constexpr double kStudioFps = 30;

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
    reset();
}

void Document::reset()
{
    m_scene = scene::Scene{};
    m_scene.width = kStudioWidth;
    m_scene.height = kStudioHeight;
    m_scene.fps = kStudioFps;
    m_text = builtInStory();
    m_path.clear();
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

void Document::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    touched(true);
}

std::string Document::sceneText() const
{
    return render::sceneJson(m_scene, m_text.toStdString());
}

bool Document::open(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(render::kMaxSceneBytes + 1);
    if (bytes.size() > render::kMaxSceneBytes) {
        error = tr("The file is larger than 64 MiB.");
        return false;
    }
    auto read = render::readScene(bytes, QFileInfo(path).absolutePath());
    if (const auto* problem = std::get_if<std::string>(&read)) {
        error = tr("This scene %1.").arg(QString::fromStdString(*problem));
        return false;
    }
    m_scene = std::move(std::get<scene::Scene>(read));
    m_text = m_scene.textContent ? QString::fromStdString(*m_scene.textContent) : builtInStory();
    m_scene.textContent.reset();
    m_path = QFileInfo(path).absoluteFilePath();
    emit pathChanged(m_path);
    setModified(false);
    emit changed(true);
    return true;
}

bool Document::save(const QString& path, QString& error)
{
    const std::string json = sceneText();
    // A scene reached through a link is saved where the link leads, as editors do.
    const QFileInfo named(path);
    const QString resolved = named.isSymLink() && named.exists() ? named.canonicalFilePath() : path;
    const std::string target = resolved.toStdString();
    render::removeDeadLeftovers(target);  // what a studio that was killed while saving left
    if (auto problem = render::writeFileAtomically(target, json, render::Replace::Existing)) {
        // The window names the file already; the system's reason is what is left to say.
        const std::string named = "cannot write " + target + ": ";
        error = QString::fromStdString(problem->rfind(named, 0) == 0 ? problem->substr(named.size()) : *problem);
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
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
