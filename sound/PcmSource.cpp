#include "PcmSource.h"

#include <algorithm>
#include <cstring>

namespace quiz {

PcmSource::PcmSource(QByteArray pcm, QObject* parent) : QIODevice(parent), m_pcm(std::move(pcm))
{
    // Unbuffered, so pos() is the read position and a rewind takes effect on the next read.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void PcmSource::rewind()
{
    seek(0);
}

qint64 PcmSource::size() const
{
    return m_pcm.size();
}

bool PcmSource::atEnd() const
{
    return false;
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    const qint64 n = std::clamp<qint64>(m_pcm.size() - pos(), 0, maxSize);
    std::memcpy(data, m_pcm.constData() + pos(), std::size_t(n));
    return n;
}

qint64 PcmSource::writeData(const char*, qint64)
{
    return -1;
}

} // namespace quiz
