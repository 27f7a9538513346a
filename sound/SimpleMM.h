#pragma once

#include "SoundPlayer.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <filesystem>
#include <future>
#include <memory>

class QAudioSink;

namespace quiz {

class PcmSource;

// The game's sound player. setFile starts decoding the whole sound on a worker thread; once it is
// done (or at the first play, whichever comes first) the default audio output is picked. play
// (re)starts it from its first frame through a sink that pulls from memory on the calling
// thread's event loop; stop silences it. Whatever keeps it from sounding (a bad file, no output
// device, a sound server that goes away) is warned about once in "quiz.sound", and from then on
// every call does nothing.
class SimpleMM final : public SoundPlayer {
public:
    SimpleMM();
    ~SimpleMM() override;

    void setFile(const std::filesystem::path& path) override;
    void play() override;
    void stop() override;

private:
    struct Decoded {
        QByteArray pcm;
        QAudioFormat format;
    };

    void finishLoading();
    void openOutput(Decoded sound);
    void releaseSink();
    void goSilent(const QString& why);

    bool m_silent = false;
    // Members go in reverse order: the watch (and the sink's notices still queued for it) first,
    // then the sink, then the source it reads.
    std::unique_ptr<PcmSource> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QObject> m_sinkWatch;
    // Receives the worker's "done" on this thread; gone before a new decode or the player is.
    std::unique_ptr<QObject> m_loadWatch;
    std::future<Decoded> m_loading;
};

} // namespace quiz
