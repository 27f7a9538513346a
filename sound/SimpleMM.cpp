#include "SimpleMM.h"

#include "AuDecoder.h"
#include "PcmSource.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QScopeGuard>

namespace quiz {

namespace {

Q_LOGGING_CATEGORY(lcSound, "quiz.sound")

// How far the sink may run ahead. Neither starting nor stopping waits for it, so it only has to
// cover the longest stall of the user-interface thread, such as a message box opening.
constexpr int BufferMs = 200;

QAudioFormat formatOf(const DecodedSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray bytesOf(const DecodedSound& sound)
{
    return QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      qsizetype(sound.samples.size() * sizeof(sound.samples[0])));
}

QString describe(QAudio::Error error)
{
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("the audio output could not be opened");
    case QAudio::IOError:
        return QStringLiteral("the audio output stopped taking sound");
    case QAudio::FatalError:
        return QStringLiteral("the audio output is gone (did the sound server stop?)");
    case QAudio::NoError:
    case QAudio::UnderrunError:
        break;
    }
    return QStringLiteral("the audio output failed");
}

// Running dry is what a sound does at its end; every other error leaves the sink stopped.
bool isFatal(QAudio::Error error)
{
    return error != QAudio::NoError && error != QAudio::UnderrunError;
}

} // namespace

SimpleMM::SimpleMM() = default;

SimpleMM::~SimpleMM()
{
    // The worker may still post its "done" to the watch: let it finish before the watch goes.
    if (m_loading.valid())
        m_loading.wait();
    releaseSink();
}

void SimpleMM::setFile(const std::filesystem::path& path)
{
    if (m_silent)
        return;
    if (m_loading.valid())
        m_loading.wait();
    m_loadWatch = std::make_unique<QObject>();
    releaseSink();
    // Decoding takes milliseconds the window is better off spending on showing itself.
    m_loading = std::async(std::launch::async, [path, watch = m_loadWatch.get(), this] {
        const auto done = qScopeGuard([watch, this] {
            QMetaObject::invokeMethod(watch, [this] { finishLoading(); }, Qt::QueuedConnection);
        });
        DecodedSound sound = decodeAu(path);
        return Decoded{bytesOf(sound), formatOf(sound)};
    });
}

void SimpleMM::finishLoading()
{
    if (!m_loading.valid())
        return;
    try {
        openOutput(m_loading.get());
    } catch (const std::exception& e) {
        // Whatever the decode ran into, it may surface here from the event loop: warn, not throw.
        goSilent(QString::fromStdString(e.what()));
    }
}

void SimpleMM::openOutput(Decoded sound)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        goSilent(QStringLiteral("no audio output device (is a sound server running?)"));
        return;
    }
    m_source = std::make_unique<PcmSource>(std::move(sound.pcm));
    m_sink = std::make_unique<QAudioSink>(device, sound.format);
    m_sinkWatch = std::make_unique<QObject>();
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sinkWatch.get(), [this](QAudio::State state) {
        if (state == QAudio::StoppedState && isFatal(m_sink->error()))
            goSilent(describe(m_sink->error()));
    });
}

void SimpleMM::play()
{
    finishLoading();
    if (m_silent || !m_sink)
        return;
    m_sink->stop();
    m_source->rewind();
    // The sink keeps the size the server granted last time, which shrinks with every start.
    m_sink->setBufferSize(m_sink->format().bytesForDuration(BufferMs * 1000));
    m_sink->start(m_source.get());
    if (isFatal(m_sink->error()))
        goSilent(describe(m_sink->error()));
}

void SimpleMM::stop()
{
    if (m_silent || !m_sink)
        return;
    m_sink->stop();
}

void SimpleMM::releaseSink()
{
    // Qt 6.4's sink, destroyed while it plays, may still run a queued pull on its closed stream
    // and abort; a stopped one does not.
    if (m_sink)
        m_sink->stop();
    m_sinkWatch.reset();
    m_sink.reset();
}

void SimpleMM::goSilent(const QString& why)
{
    if (m_silent)
        return;
    m_silent = true;
    qCWarning(lcSound).noquote() << "Sound off:" << why;
}

} // namespace quiz
