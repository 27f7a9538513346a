#pragma once

#include <QByteArray>
#include <QIODevice>

namespace quiz {

// The decoded sound as a read-only, seekable device for an audio sink to pull from.
// rewind() puts the read position back at the first frame. It never reports its end: Qt 6.4's
// PulseAudio sink answers a source at its end by draining the stream with a callback to itself
// that nothing cancels, so a sink stopped or destroyed before the reply is called back when gone.
// Without the drain the stream still plays out everything it holds.
class PcmSource final : public QIODevice {
public:
    explicit PcmSource(QByteArray pcm, QObject* parent = nullptr);

    void rewind();
    qint64 size() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_pcm;
};

} // namespace quiz
