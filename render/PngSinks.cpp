// PNG output: one frame through a save file, or a numbered sequence through a scratch folder.
#include "render/FrameSink.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <vector>

namespace render {

namespace {

class PngSink : public FrameSink {
public:
    explicit PngSink(std::string path) : m_path(std::move(path)) {}

    bool open(int, int) override
    {
        m_file.setFileName(QString::fromStdString(m_path));
        if (!m_file.open(QIODevice::WriteOnly))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool write(const QImage& frame) override
    {
        if (m_written)
            return true;
        m_written = true;
        if (!frame.save(&m_file, "PNG"))
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool finish() override
    {
        if (!m_file.commit())
            return fail("cannot write " + m_path + ": " + m_file.errorString().toStdString());
        return true;
    }
    bool wantsOneFrame() const override { return true; }

private:
    std::string m_path;
    QSaveFile m_file;
    bool m_written = false;
};

// Frames go into a hidden scratch folder inside the target and are moved out, under
// their final names, once all of them are written.
class SequenceSink : public FrameSink {
public:
    explicit SequenceSink(std::string directory) : m_directory(std::move(directory)) {}

    bool open(int, int) override
    {
        const QString dir = QString::fromStdString(m_directory);
        if (!QDir().mkpath(dir))
            return fail("cannot create the folder " + m_directory);
        m_scratch = std::make_unique<QTemporaryDir>(dir + QStringLiteral("/.trelvin-render-XXXXXX"));
        if (!m_scratch->isValid())
            return fail("cannot write into " + m_directory);
        return true;
    }
    bool write(const QImage& frame) override
    {
        const QString name = QStringLiteral("frame-%1.png").arg(m_names.size() + 1, 5, 10, QLatin1Char('0'));
        if (!frame.save(m_scratch->filePath(name), "PNG"))
            return fail("cannot write " + m_directory + name.toStdString());
        m_names.push_back(name);
        return true;
    }
    bool finish() override
    {
        const QDir target(QString::fromStdString(m_directory));
        for (const QString& name : m_names) {
            const QString to = target.filePath(name);
            if (std::rename(m_scratch->filePath(name).toLocal8Bit().constData(), to.toLocal8Bit().constData()) != 0)
                return fail("cannot move the frames into " + m_directory);
        }
        return true;
    }

private:
    std::string m_directory;
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::vector<QString> m_names;
};

} // namespace

std::unique_ptr<FrameSink> makePngSink(const std::string& path)
{
    return std::make_unique<PngSink>(path);
}

std::unique_ptr<FrameSink> makeSequenceSink(const std::string& directory)
{
    return std::make_unique<SequenceSink>(directory);
}

std::unique_ptr<FrameSink> makeSink(const std::string& out, std::string& error)
{
    const QFileInfo info(QString::fromStdString(out));
    if (out.back() == '/' || info.isDir())
        return makeSequenceSink(out.back() == '/' ? out : out + "/");
    const std::string extension = info.suffix().toLower().toStdString();
    if (extension == "png")
        return makePngSink(out);
    if (extension == "gif")
        return makeGifSink(out);
    if (extension == "mp4" || extension == "webm")
        return makeVideoSink(out, extension);
    error = "--out: cannot tell what to write from '" + out + "' (use .png, .gif, .mp4, .webm or a folder/)";
    return nullptr;
}

} // namespace render
