#include "SimpleMM.h"

#include "AuDecoder.h"
#include "PcmSource.h"
#include "SoundError.h"
#include "SoundLog.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace quiz {

namespace {

// How far the sink may run ahead. Neither starting nor stopping waits for it, so it only has to
// cover the longest stall of the user-interface thread, such as a message box opening.
constexpr int bufferMs = 200;

QAudioFormat formatOf(const DecodedSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The bytes of the samples themselves, not a copy: a second copy of the whole sound is the
// largest block of memory the game would ever hold.
QByteArray bytesOf(const std::vector<std::int16_t>& samples)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(samples.data()),
                                   qsizetype(samples.size() * sizeof(samples[0])));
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
    releaseSink();
}

void SimpleMM::setFile(const std::filesystem::path& path)
{
    if (m_silent)
        return;
    releaseSink();
    DecodedSound sound;
    try {
        sound = decodeAu(path);
    } catch (const SoundError& e) {
        goSilent(QString::fromStdString(e.what()));
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        goSilent(QStringLiteral("no audio output device (is a sound server running?)"));
        return;
    }
    m_source.reset();
    m_samples = std::move(sound.samples);
    m_source = std::make_unique<PcmSource>(bytesOf(m_samples));
    m_sink = std::make_unique<QAudioSink>(device, formatOf(sound));
    m_sinkWatch = std::make_unique<QObject>();
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sinkWatch.get(), [this](QAudio::State state) {
        if (state == QAudio::StoppedState && isFatal(m_sink->error()))
            goSilent(describe(m_sink->error()));
    });
}

void SimpleMM::play()
{
    if (m_silent || !m_sink)
        return;
    m_sink->stop();
    m_source->rewind();
    // The sink keeps the size the server granted last time, which shrinks with every start.
    m_sink->setBufferSize(m_sink->format().bytesForDuration(bufferMs * 1000));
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
