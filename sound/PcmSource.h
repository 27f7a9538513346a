#pragma once

#include <QByteArray>
#include <QIODevice>

namespace quiz {

// The decoded sound as a read-only, seekable device for an audio sink to pull from.
// rewind() puts the read position back at the first frame.
class PcmSource final : public QIODevice {
public:
    explicit PcmSource(QByteArray pcm, QObject* parent = nullptr);

    void rewind();
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QByteArray m_pcm;
};

} // namespace quiz
