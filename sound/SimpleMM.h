#pragma once

#include "SoundPlayer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class QAudioSink;

namespace quiz {

class PcmSource;

// The game's sound player. setFile decodes the whole sound and picks the default audio output;
// play (re)starts it from its first frame through a sink that pulls from memory on the calling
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
    void releaseSink();
    void goSilent(const QString& why);

    bool m_silent = false;
    // Members go in reverse order: the watch (and the sink's notices still queued for it) first,
    // then the sink, then the source it reads, then the samples the source reads.
    std::vector<std::int16_t> m_samples;
    std::unique_ptr<PcmSource> m_source;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QObject> m_sinkWatch;
};

} // namespace quiz
